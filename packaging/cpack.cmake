# The Debian package: `make package` or `cpack -G DEB` in the build directory
# writes fundolo_VERSION_ARCH.deb, installed with `apt-get install ./fundolo_*.deb`.
# The desktop, file-type and icon caches are brought up to date by the triggers
# of desktop-file-utils, shared-mime-info and hicolor-icon-theme; the package
# needs no scripts of its own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fundolo)
set(CPACK_PACKAGE_VENDOR "Fundolo")
set(CPACK_PACKAGE_CONTACT "${FUNDOLO_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "foundation checks of small wooden houses (strip and mat foundations)")
set(CPACK_PACKAGE_DESCRIPTION
    "Fundolo checks the foundations of small wooden houses by Japanese long-term\n\
allowable-stress design: the strip footing sheet and the mat foundation sheet,\n\
each in three steps with a verdict beside every formula, data files, a text\n\
listing and a printed or PDF report. fundolo-cli drives the sheets from scripts\n\
and writes listings and reports in batches. The program speaks Japanese.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# What the program needs besides its libraries: the platform plugin to show a
# window and the font the sheets are laid out for. The libraries are found by
# dpkg-shlibdeps (dpkg-dev) where it is installed, and named here where not.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic")
find_program(FUNDOLO_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(FUNDOLO_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libqt6widgets6 (>= 6.4), libqt6printsupport6 (>= 6.4), "
         "libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libstdc++6 (>= 12), libc6")
endif()
# Qt's own dialog texts in Japanese, and xdg-open for the help page.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
# `make package_source`: the sources without git, build trees or rendered screens.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/screenshots/")
include(CPack)
