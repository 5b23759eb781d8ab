file(REMOVE "${WORK}/coordinates.txt")
