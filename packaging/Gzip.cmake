# cmake -DINPUT=FILE -DOUTPUT=FILE.gz -P Gzip.cmake
# Compresses as Debian wants manual pages and changelogs: at the highest level,
# without the file's name and time, so the same input always gives the same bytes.
find_program(GZIP gzip REQUIRED)
execute_process(COMMAND "${GZIP}" -9 --no-name --stdout "${INPUT}"
  OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "gzip could not compress ${INPUT}")
endif()
