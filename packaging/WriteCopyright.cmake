# cmake -DTEMPLATE=copyright.in -DMAINTAINER=... -DCODE_LICENSE=LICENSE
#       -DFONT_LICENSE=LICENSE_FONT -DEMOJI_NOTICE=FluentEmoji-LICENSE.txt -DOUTPUT=copyright
#       -P WriteCopyright.cmake
# Writes the package's machine-readable copyright file. The copyright holders
# and licence texts come from the notices themselves (the project's LICENSE,
# the font package's licence, the emoji notice made from the emoji package's
# data), so a new pin of either package cannot leave an old holder behind.

# The first line of FILE that begins with "Copyright " (the notice's own; a
# licence text quoted below it may have more), without that word and a "(c)".
function(read_holder file out)
  file(STRINGS "${file}" lines REGEX "^Copyright ")
  if(NOT lines)
    message(FATAL_ERROR "${file} has no line beginning with \"Copyright \"")
  endif()
  list(GET lines 0 line)
  string(REGEX REPLACE "^Copyright (\\([cC]\\) )?" "" holder "${line}")
  set(${out} "${holder}" PARENT_SCOPE)
endfunction()

# The text of FILE from the first line that begins with START, as the body of
# a copyright-format field: every line indented by one space, empty lines as " .".
function(licence_body file start out)
  file(READ "${file}" text)
  string(FIND "${text}" "${start}" at)
  if(at LESS 0)
    message(FATAL_ERROR "${file} has no \"${start}\"")
  endif()
  string(SUBSTRING "${text}" ${at} -1 text)
  string(STRIP "${text}" text)
  string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
  string(REPLACE "\n\n" "\n.\n" text "${text}")
  string(REPLACE "\n\n" "\n.\n" text "${text}")
  string(REPLACE "\n" "\n " text "${text}")
  set(${out} " ${text}" PARENT_SCOPE)
endfunction()

read_holder("${CODE_LICENSE}" CODE_COPYRIGHT)
read_holder("${FONT_LICENSE}" FONT_COPYRIGHT)
read_holder("${EMOJI_NOTICE}" EMOJI_COPYRIGHT)
licence_body("${CODE_LICENSE}" "Permission is hereby granted" MIT_TEXT)
licence_body("${FONT_LICENSE}" "This Font Software is licensed" OFL_TEXT)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
