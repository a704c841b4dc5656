# Fails when the file PROGRAM is larger than LIMIT bytes; prints both.
file(SIZE "${PROGRAM}" size)
message("${PROGRAM}: ${size} bytes, at most ${LIMIT}")
if(size GREATER LIMIT)
    math(EXPR over "${size} - ${LIMIT}")
    message(FATAL_ERROR "${over} bytes too large")
endif()
