# Install layout (the program itself is installed by app/CMakeLists.txt):
#   bin/veirosa
#   share/applications/<id>.desktop, share/metainfo/<id>.metainfo.xml
#   share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/veirosa.png,
#   share/icons/hicolor/scalable/apps/veirosa.svg, share/pixmaps/veirosa.xpm
#   share/man/man1/veirosa.1.gz, share/doc/veirosa/{copyright,changelog.gz}

install(FILES ${VEIROSA_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VEIROSA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${VEIROSA_ICON_SIZES})
  install(FILES ${VEIROSA_ICON_DIR}/${size}x${size}/apps/veirosa.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${VEIROSA_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${VEIROSA_ICON_XPM} DESTINATION ${CMAKE_INSTALL_DATADIR}/pixmaps)
install(FILES ${VEIROSA_MANPAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${VEIROSA_DOC_DIR}/copyright ${VEIROSA_CHANGELOG_GZ} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# `strip` alone keeps the compiler's .comment and .note sections, which say nothing at run
# time; install --strip (and so the package) drops them as Debian's own tools do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    set(program \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:veirosa>\")
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note \"\${program}\"
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR \"cannot strip \${program}\")
    endif()
  endif()")
