# cmake -DMETAINFO=FILE -DVERSION=X.Y.Z -P CheckRelease.cmake
# Fails unless the newest <release> of the AppStream metadata (the first one
# listed) is the project's version, so a version bump cannot ship metadata
# that still announces the previous release.
file(READ "${METAINFO}" text)
string(REGEX MATCH "<release[^>]*version=\"([^\"]*)\"" found "${text}")
if(NOT found)
  message(FATAL_ERROR "${METAINFO} lists no <release>; add one for version ${VERSION}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${METAINFO}: the newest <release> is ${CMAKE_MATCH_1}, but the project is ${VERSION}; "
    "add a <release version=\"${VERSION}\" date=\"...\"> at the top of <releases>")
endif()
