file(REMOVE "${WORK}/Skins/space/Misc/logo.bmp")
