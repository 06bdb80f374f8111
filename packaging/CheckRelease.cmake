# cmake -DMETAINFO=FILE -DCHANGELOG=FILE -DVERSION=X.Y.Z -DRELEASE=N -P CheckRelease.cmake
# Fails unless the newest <release> of the AppStream metadata (the first one
# listed) is the project's version and the newest entry of the Debian changelog
# (the first one) is that version with the package's Debian revision, so a
# version bump cannot ship metadata or a changelog that still announces the
# previous release.
file(READ "${METAINFO}" text)
string(REGEX MATCH "<release[^>]*version=\"([^\"]*)\"" found "${text}")
if(NOT found)
  message(FATAL_ERROR "${METAINFO} lists no <release>; add one for version ${VERSION}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${METAINFO}: the newest <release> is ${CMAKE_MATCH_1}, but the project is ${VERSION}; "
    "add a <release version=\"${VERSION}\" date=\"...\"> at the top of <releases>")
endif()

file(STRINGS "${CHANGELOG}" first LIMIT_COUNT 1)
if(NOT first MATCHES "^hollowmere \\(([^)]*)\\) ")
  message(FATAL_ERROR "${CHANGELOG} does not begin with an entry \"hollowmere (VERSION) ...\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL "${VERSION}-${RELEASE}")
  message(FATAL_ERROR "${CHANGELOG}: the newest entry is ${CMAKE_MATCH_1}, but the package is ${VERSION}-${RELEASE}; "
    "add an entry for ${VERSION}-${RELEASE} at the top")
endif()
