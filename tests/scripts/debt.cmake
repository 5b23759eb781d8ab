file(WRITE "${WORK}/zelvoria.ini" "space\r\nno sound\r\nno names\r\nfade players\r\n-5\r\n")
