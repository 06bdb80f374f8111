# cmake -DENTRY=<the desktop entry> -DWORK=<scratch folder> -P TestDesktopEntry.cmake
# Installs the desktop entry for prefixes that need no quoting, quoting, and
# escapes inside the quotes (a prefix with a backslash cannot be installed
# to at all), and checks the Exec line of each installed entry
# and that desktop-file-validate accepts it.
find_program(VALIDATE desktop-file-validate REQUIRED)
set(HOLLOWMERE_DESKTOP_ENTRY "${ENTRY}")
get_filename_component(name "${ENTRY}" NAME)
set(cases
  "/usr" "/usr/games/hollowmere"
  "/home/jo smith/.local" "\"/home/jo smith/.local/games/hollowmere\""
  "/opt/100%" "/opt/100%%/games/hollowmere"
  "/opt/a$b\"c`d" "\"/opt/a\\\\$b\\\\\"c\\\\`d/games/hollowmere\"")
set(failures "")
while(cases)
  list(POP_FRONT cases CMAKE_INSTALL_PREFIX expected)
  file(REMOVE_RECURSE "${WORK}")
  set(ENV{DESTDIR} "${WORK}/root")
  set(HOLLOWMERE_DESKTOP_STAGING "${WORK}/staging/${name}")
  include("${CMAKE_CURRENT_LIST_DIR}/InstallDesktopEntry.cmake")
  set(installed "${WORK}/root${CMAKE_INSTALL_PREFIX}/share/applications/${name}")
  file(STRINGS "${installed}" exec REGEX "^Exec=")
  if(NOT exec STREQUAL "Exec=${expected}")
    string(APPEND failures "prefix ${CMAKE_INSTALL_PREFIX}: ${exec}, expected Exec=${expected}\n")
  endif()
  execute_process(COMMAND "${VALIDATE}" "${installed}" RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT status EQUAL 0)
    string(APPEND failures "prefix ${CMAKE_INSTALL_PREFIX}: desktop-file-validate says ${said}\n")
  endif()
endwhile()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
