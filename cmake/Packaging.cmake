# The Debian package, made by CPack from the project's install rules:
#   cpack -G DEB --config <build>/CPackConfig.cmake   (or `cmake --build <build> --target package`)
# gives <build>/hollowmere_<version>-1_<arch>.deb. Its dependencies come from
# dpkg-shlibdeps (Debian's dpkg-dev), which reads the libraries the executable
# links, so the package asks for exactly what the program loads. What Debian's
# lintian asks of a package beyond the control fields (the copyright file, the
# changelog, the manual page, the program in games/) is in packaging/.
# There is no Homepage field: the project has no public address yet.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hollowmere)
set(CPACK_PACKAGE_VENDOR "The Hollowmere developers")
set(CPACK_PACKAGE_CONTACT "${HOLLOWMERE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calm village game with three mini-games")
set(CPACK_PACKAGE_DESCRIPTION
  "Hollowmere is a calm village game: look after a village on a meadow, with\n"
  "buildings that add beauty and grant perks, and earn the resources to build\n"
  "in three mini-games, Pairfinder (matching pairs), Quadrille (playing cards\n"
  "on grids) and Jadestack (a layered tile-matching solitaire). It is played\n"
  "with the mouse or with a single key.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories that the install creates get the usual 0755 instead of the umask's.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${HOLLOWMERE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Speech needs the service only when the player turns it on (the client library comes with the shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "speech-dispatcher, speech-dispatcher-espeak-ng")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The source package is never made from a working tree with builds and npm packages in it.
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build/" "/node_modules/")

include(CPack)
