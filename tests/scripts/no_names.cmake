file(REMOVE "${WORK}/Skins/space/names.txt")
