# Installs the desktop entry with an Exec line that names the installed program
# by its full path, <prefix>/games/hollowmere: games/ is on the PATH of Debian's
# user sessions but not on root's, and a prefix of one's own such as ~/.local
# has its games/ on nobody's. Runs inside cmake_install.cmake, where
# CMAKE_INSTALL_PREFIX is this install's prefix (cmake --install --prefix, or
# /usr for the Debian package), with these variables set:
#   HOLLOWMERE_DESKTOP_ENTRY   the entry of the source tree, with "Exec=hollowmere"
#   HOLLOWMERE_DESKTOP_STAGING a file in the build tree to write the installed entry to

# The program as one argument of an Exec line: a path with a reserved character
# is quoted, with " ` $ \ escaped inside the quotes, after which every \ is
# doubled again as the escape of the value itself; a % is written %%.
function(exec_argument path out)
  string(REPLACE "%" "%%" argument "${path}")
  if(argument MATCHES "[] \t\"'\\\\><~|&;$*?#()`[]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" argument "${argument}")
    string(REPLACE "\\" "\\\\" argument "${argument}")
    set(argument "\"${argument}\"")
  endif()
  set(${out} "${argument}" PARENT_SCOPE)
endfunction()

cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
cmake_path(APPEND prefix games hollowmere OUTPUT_VARIABLE program)
if(program MATCHES "[\n\r]")
  message(FATAL_ERROR "The install prefix holds a line break, which no desktop entry can name: ${prefix}")
endif()
exec_argument("${program}" exec)

file(READ "${HOLLOWMERE_DESKTOP_ENTRY}" entry)
string(FIND "${entry}" "\nExec=hollowmere\n" at)
if(at LESS 0)
  message(FATAL_ERROR "${HOLLOWMERE_DESKTOP_ENTRY} has no line \"Exec=hollowmere\" to point at ${program}")
endif()
string(REPLACE "\nExec=hollowmere\n" "\nExec=${exec}\n" entry "${entry}")
file(WRITE "${HOLLOWMERE_DESKTOP_STAGING}" "${entry}")
file(INSTALL DESTINATION "${prefix}/share/applications" TYPE FILE FILES "${HOLLOWMERE_DESKTOP_STAGING}")
