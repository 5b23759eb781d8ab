# Every player starts with 5000, so that one player can own many squares early.
file(WRITE "${WORK}/zelvoria.ini" "space\r\nno sound\r\nno planet names\r\nfade players\r\n5000\r\n")
