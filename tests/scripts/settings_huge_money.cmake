file(WRITE "${WORK}/zelvoria.ini" "daylight\r\nno sound\r\nplanet names\r\nfade players\r\n2147483647\r\n")
