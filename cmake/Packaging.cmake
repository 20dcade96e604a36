# Installing the program as a desktop program, and its Debian package (`cpack -G DEB` in the
# build folder).
#
#   lib/parlavista/       the program, its Pictures/ and Sounds/ content pack and the guide: the
#                         program finds its content beside its executable
#   bin/parlavista        a relative symbolic link to it (the program resolves its own path
#                         through /proc/self/exe, so it still finds the folders beside the target)
#   share/applications/   the desktop entry
#   share/icons/hicolor/  the icon, drawn as SVG and rendered to PNG at the usual sizes
#   share/metainfo/       the AppStream description
#   share/doc/parlavista/ copyright (DEP-5), CREDITS and changelog.gz
set(PARLAVISTA_APP_ID org.parlavista.Parlavista)
set(PARLAVISTA_RELEASE_DATE 2026-12-13)
set(PARLAVISTA_HOMEPAGE "https://parlavista.example" CACHE STRING
    "Web address where docs/ is published: the homepage and the screenshots (screens/) of the AppStream description")
set(PARLAVISTA_ICON_SIZES 16 22 24 32 48 64 128 256)
set(packaging_source ${CMAKE_SOURCE_DIR}/packaging)
set(packaging_build ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS parlavista RUNTIME DESTINATION lib/parlavista)
install(DIRECTORY ${PARLAVISTA_OUTPUT_DIR}/Pictures ${PARLAVISTA_OUTPUT_DIR}/Sounds
        DESTINATION lib/parlavista
        PATTERN .build EXCLUDE)  # the content builder's stamps
install(FILES ${PARLAVISTA_OUTPUT_DIR}/guide.html DESTINATION lib/parlavista)

# The licences: the Debian copyright file (machine-readable, covering the program and the content
# pack), the credits the CC BY inputs require, and the changelog, compressed without a time stamp.
file(MAKE_DIRECTORY ${packaging_build})
add_custom_command(OUTPUT ${packaging_build}/changelog.gz
  COMMAND gzip -9nc ${packaging_source}/changelog > ${packaging_build}/changelog.gz
  DEPENDS ${packaging_source}/changelog
  COMMENT "Compressing the changelog")
add_custom_target(parlavista_changelog ALL DEPENDS ${packaging_build}/changelog.gz)
install(FILES ${packaging_source}/copyright ${packaging_build}/changelog.gz DESTINATION share/doc/parlavista)
install(FILES ${CMAKE_SOURCE_DIR}/docs/CREDITS.md DESTINATION share/doc/parlavista RENAME CREDITS)

file(CREATE_LINK ../lib/parlavista/parlavista ${packaging_build}/parlavista SYMBOLIC)
install(FILES ${packaging_build}/parlavista DESTINATION bin)

install(FILES ${packaging_source}/${PARLAVISTA_APP_ID}.desktop DESTINATION share/applications)
configure_file(${packaging_source}/${PARLAVISTA_APP_ID}.metainfo.xml.in
               ${packaging_build}/${PARLAVISTA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${packaging_build}/${PARLAVISTA_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The icon: one SVG, rendered with Qt's SVG renderer into every PNG size of the theme.
add_executable(parlavista_icon_render ${packaging_source}/IconRender.cpp)
target_link_libraries(parlavista_icon_render PRIVATE Qt6::Gui Qt6::Svg)
set(icon_pngs)
foreach(size ${PARLAVISTA_ICON_SIZES})
  list(APPEND icon_pngs ${packaging_build}/hicolor/${size}x${size}/apps/${PARLAVISTA_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_pngs}
  COMMAND parlavista_icon_render ${packaging_source}/parlavista.svg ${packaging_build}/hicolor
          ${PARLAVISTA_APP_ID} ${PARLAVISTA_ICON_SIZES}
  DEPENDS parlavista_icon_render ${packaging_source}/parlavista.svg
  COMMENT "Rendering the program's icon"
  VERBATIM)
add_custom_target(parlavista_icons ALL DEPENDS ${icon_pngs})
install(DIRECTORY ${packaging_build}/hicolor DESTINATION share/icons)
install(FILES ${packaging_source}/parlavista.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${PARLAVISTA_APP_ID}.svg)

# The Debian package. Its dependencies are set when cpack runs (cmake/PackageDepends.cmake): the
# program's libraries, and the plugins, sound backend and fonts the program loads at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME parlavista)
set(CPACK_PACKAGE_VENDOR Parlavista)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture-vocabulary trainer for pupils learning French")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Parlavista developers <developers@parlavista.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PARLAVISTA_HOMEPAGE})
# The long description, below the summary line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Each of its 36 topics is one large picture whose objects say their French
word. The pupil points at objects to see and hear their words, listens to
sentences about the picture, and plays quiz, writing and test rounds. A
printed work record shows the topics visited and the best scores.")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/PackageDepends.cmake)
set(CPACK_PARLAVISTA_PROGRAM ${PARLAVISTA_OUTPUT_DIR}/parlavista)
set(CPACK_PARLAVISTA_RUNTIME_DEPENDS
    "qt6-qpa-plugins, qt6-image-formats-plugins, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-pulseaudio, fontconfig, fonts-comic-neue, fonts-liberation2 | fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse")
include(CPack)
