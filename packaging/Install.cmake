# What `cmake --install` puts under the prefix: the reader with its content appended, the
# content builder, the desktop entry, the icon in four sizes, the AppStream data and the README.
include(GNUInstallDirs)

set(ZIRVAN_APP_ID org.zirvan.Zirvan)
set(ZIRVAN_REPOSITORY_URL "https://example.org/zirvan" CACHE STRING
    "Web address under which the repository's files are published (AppStream screenshots)")
set(ZIRVAN_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/resources/desktop)

install(PROGRAMS ${ZIRVAN_EXE} DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS zirvan-content RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET zirvan-audio)
    install(TARGETS zirvan-audio RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(FILES ${ZIRVAN_DESKTOP_DIR}/${ZIRVAN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)

# The icon is drawn once as SVG; its bitmaps are rendered from it at build time.
set(ZIRVAN_ICON_SVG ${ZIRVAN_DESKTOP_DIR}/${ZIRVAN_APP_ID}.svg)
set(ZIRVAN_ICONS_DIR ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(ZIRVAN_ICON_PNGS)
foreach(size 48 128 256)
    set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${ZIRVAN_APP_ID}.png)
    add_custom_command(
        OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${ZIRVAN_ICON_SVG}
        DEPENDS ${ZIRVAN_ICON_SVG}
        COMMENT "Rendering the ${size} px icon")
    list(APPEND ZIRVAN_ICON_PNGS ${png})
    install(FILES ${png} DESTINATION ${ZIRVAN_ICONS_DIR}/${size}x${size}/apps)
endforeach()
add_custom_target(zirvan-icons ALL DEPENDS ${ZIRVAN_ICON_PNGS})
install(FILES ${ZIRVAN_ICON_SVG} DESTINATION ${ZIRVAN_ICONS_DIR}/scalable/apps)

configure_file(${ZIRVAN_DESKTOP_DIR}/${ZIRVAN_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/${ZIRVAN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${ZIRVAN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/zirvan)
