# What `cmake --install` puts beside the two programs (their own rules are in
# src/app and src/cli): the help page, the desktop entry, the file types of the
# data files and the icon, each in its standard place.
set(_pkg ${CMAKE_CURRENT_LIST_DIR})

# The help page with its pictures and example files, below the data directory; the
# program looks there when the start directory has no help/help.htm of its own.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/help/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/fundolo/help
        FILES_MATCHING PATTERN "*.htm" PATTERN "*.css" PATTERN "*.png"
                       PATTERN "*.nuk" PATTERN "*.bek" PATTERN "*-script.txt")

install(FILES ${_pkg}/fundolo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_pkg}/fundolo-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME fundolo.xml)

foreach(_size 16 22 24 32 48 64 128 256)
  install(FILES ${_pkg}/icons/png/fundolo-${_size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps
          RENAME fundolo.png)
endforeach()
install(FILES ${_pkg}/icons/fundolo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
