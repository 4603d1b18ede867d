# The Debian package of the program: tavrin, trelvan-calc, the private
# libtrelvan, the desktop entry, the icons, the manual pages and the package
# documents. scripts/package makes it (cpack -G DEB in the build directory).
set(TAVRIN_MAINTAINER "Tavrin developers <developers@tavrin.org>")

set(CPACK_PACKAGE_NAME tavrin)
set(CPACK_PACKAGE_VENDOR "Tavrin developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${TAVRIN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "design calculators for reinforced-concrete highway bridges")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Tavrin is a tool bar of small calculators for the design of reinforced-\n"
  "concrete highway bridges after JTG D62-2004: flexural reinforcement and\n"
  "crack width, shear of inclined sections, axial and eccentric compression,\n"
  "tension members, load distribution width of deck slabs, effective flange\n"
  "widths, support-moment reduction, and a query of the design values of\n"
  "concrete and steel. Every result is recomputed as the user types.\n"
  "The user interface is in Simplified Chinese. The command trelvan-calc\n"
  "runs the same calculators without a display, one case or a CSV batch.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories 0755 whatever the umask of the one who builds.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TAVRIN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The dependencies come from the libraries the programs load (dpkg-shlibdeps);
# libtrelvan is found in the package's own private folder.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "usr/${TAVRIN_PRIVATE_LIBDIR}")
# A CJK font for the windows; wxWidgets' own texts in Chinese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk, wx3.2-i18n")

# Refuse to make a package whose dependencies could not be found (cpack
# would otherwise warn and make one that installs without libwx), and check
# the finished package for them.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/packaging/cpack-project-config.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/check-package-depends.cmake)
include(CPack)
