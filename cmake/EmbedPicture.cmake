# cmake -DSVG=<picture> -DOUTPUT=<file> -P EmbedPicture.cmake
# Renders the picture and writes the PNG's bytes as the contents of an array initialiser.
execute_process(COMMAND rsvg-convert ${SVG} --output ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
file(READ ${OUTPUT} bytes HEX)
string(REGEX REPLACE "(..)" "0x\\1," bytes ${bytes})
file(WRITE ${OUTPUT} ${bytes})
