# Installing the program as a desktop program, and its two Debian packages (`cpack -G DEB` in
# the build folder): `parlavista`, the program for its architecture, and `parlavista-data`, the
# architecture-independent content pack, which a school's mirror stores once for every
# architecture.
#
#   bin/parlavista                 the program (component "program")
#   share/parlavista/              its Pictures/ and Sounds/ content pack and the guide (component
#                                  "data"); the program finds it from its own folder as
#                                  ../share/parlavista, or beside itself in the build tree
#   share/applications/            the desktop entry
#   share/icons/hicolor/           the icon, drawn as SVG and rendered to PNG at the usual sizes
#   share/metainfo/                the AppStream description
#   share/man/man1/parlavista.1.gz the manual page
#   share/doc/<package>/           copyright (DEP-5), CREDITS and changelog.gz, in each package
include(GNUInstallDirs)
set(PARLAVISTA_APP_ID org.parlavista.Parlavista)
set(PARLAVISTA_RELEASE_DATE 2026-12-13)
set(PARLAVISTA_HOMEPAGE "https://parlavista.example" CACHE STRING
    "Web address where docs/ is published: the homepage and the screenshots (screens/) of the AppStream description")
set(PARLAVISTA_ICON_SIZES 16 22 24 32 48 64 128 256)
set(packaging_source ${CMAKE_SOURCE_DIR}/packaging)
set(packaging_build ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS parlavista RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
set(PARLAVISTA_DATA_DIR ${CMAKE_INSTALL_DATADIR}/parlavista)
file(RELATIVE_PATH data_from_program /${CMAKE_INSTALL_BINDIR} /${PARLAVISTA_DATA_DIR})
set(PARLAVISTA_PACKAGE_PREFIX /usr)
target_compile_definitions(parlavista PRIVATE PARLAVISTA_DATA_FROM_PROGRAM="${data_from_program}"
                           PARLAVISTA_PACKAGED_DATA="${PARLAVISTA_PACKAGE_PREFIX}/${PARLAVISTA_DATA_DIR}")
install(DIRECTORY ${PARLAVISTA_OUTPUT_DIR}/Pictures ${PARLAVISTA_OUTPUT_DIR}/Sounds
        DESTINATION ${PARLAVISTA_DATA_DIR} COMPONENT data
        PATTERN .build EXCLUDE)  # the content builder's stamps
install(FILES ${PARLAVISTA_OUTPUT_DIR}/guide.html DESTINATION ${PARLAVISTA_DATA_DIR} COMPONENT data)

# The licences: the Debian copyright file (machine-readable, covering the program and the content
# pack), the credits the CC BY inputs require, and the changelog, compressed without a time stamp.
file(MAKE_DIRECTORY ${packaging_build})
add_custom_command(OUTPUT ${packaging_build}/changelog.gz
  COMMAND gzip -9nc ${packaging_source}/changelog > ${packaging_build}/changelog.gz
  DEPENDS ${packaging_source}/changelog
  COMMENT "Compressing the changelog")
add_custom_target(parlavista_changelog ALL DEPENDS ${packaging_build}/changelog.gz)
foreach(component program data)
  if(component STREQUAL program)
    set(doc share/doc/parlavista)
  else()
    set(doc share/doc/parlavista-data)
  endif()
  install(FILES ${packaging_source}/copyright ${packaging_build}/changelog.gz DESTINATION ${doc} COMPONENT ${component})
  install(FILES ${CMAKE_SOURCE_DIR}/docs/CREDITS.md DESTINATION ${doc} RENAME CREDITS COMPONENT ${component})
endforeach()

# The manual page, compressed without a time stamp.
add_custom_command(OUTPUT ${packaging_build}/parlavista.1.gz
  COMMAND gzip -9nc ${packaging_source}/parlavista.1 > ${packaging_build}/parlavista.1.gz
  DEPENDS ${packaging_source}/parlavista.1
  COMMENT "Compressing the manual page")
add_custom_target(parlavista_manual ALL DEPENDS ${packaging_build}/parlavista.1.gz)
install(FILES ${packaging_build}/parlavista.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)

install(FILES ${packaging_source}/${PARLAVISTA_APP_ID}.desktop DESTINATION share/applications COMPONENT program)
configure_file(${packaging_source}/${PARLAVISTA_APP_ID}.metainfo.xml.in
               ${packaging_build}/${PARLAVISTA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${packaging_build}/${PARLAVISTA_APP_ID}.metainfo.xml DESTINATION share/metainfo COMPONENT program)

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
install(DIRECTORY ${packaging_build}/hicolor DESTINATION share/icons COMPONENT program)
install(FILES ${packaging_source}/parlavista.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${PARLAVISTA_APP_ID}.svg COMPONENT program)

# The Debian packages. The program's dependencies are set when cpack runs
# (cmake/PackageDepends.cmake): its libraries, and the plugins, sound backend and fonts it loads at
# run time, and the data package of the same version.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME parlavista)
set(CPACK_PACKAGE_VENDOR Parlavista)
set(CPACK_PACKAGING_INSTALL_PREFIX ${PARLAVISTA_PACKAGE_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program data)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Parlavista developers <developers@parlavista.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PARLAVISTA_HOMEPAGE})
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME parlavista)
set(CPACK_DEBIAN_DATA_PACKAGE_NAME parlavista-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
# The descriptions: the first line of each is its package's synopsis (CPACK_PACKAGE_DESCRIPTION_SUMMARY
# is left unset, or CPack would put it above both).
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION "picture-vocabulary trainer for pupils learning French
Each of its 36 topics is one large picture whose objects say their French
word. The pupil points at objects to see and hear their words, listens to
sentences about the picture, and plays quiz, writing and test rounds. A
printed work record shows the topics visited and the best scores.
.
Teachers can replace any picture or recording with their own, in their own
folder (~/.local/share/parlavista) or a school's (/usr/local/share/parlavista).")
set(CPACK_COMPONENT_DATA_DESCRIPTION "pictures and recordings of the Parlavista vocabulary trainer
The content pack of Parlavista: the pictures of its 36 topics, the French
recordings of their words and sentences, the music and the guide for pupils
and teachers. It is the same for every architecture.")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/PackageDepends.cmake)
set(CPACK_PARLAVISTA_PROGRAM ${PARLAVISTA_OUTPUT_DIR}/parlavista)
set(CPACK_PARLAVISTA_RUNTIME_DEPENDS
    "parlavista-data (= ${PROJECT_VERSION}), qt6-qpa-plugins, qt6-image-formats-plugins, fontconfig, fonts-comic-neue, fonts-liberation2 | fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse, qt6-translations-l10n")
include(CPack)
