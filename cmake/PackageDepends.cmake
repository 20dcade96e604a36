# Read by cpack as its project configuration file: the program's Debian package depends on the shared
# libraries of the program, as dpkg-shlibdeps finds them, and on what the program loads at run
# time (CPACK_PARLAVISTA_RUNTIME_DEPENDS). CPack's own SHLIBDEPS would first run `file` on every
# one of the content pack's thousands of files, which takes minutes; only the program is a binary.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(work ${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/shlibdeps)
  file(MAKE_DIRECTORY ${work}/debian)
  file(WRITE ${work}/debian/control "Source: ${CPACK_PACKAGE_NAME}\n\nPackage: ${CPACK_PACKAGE_NAME}\nArchitecture: any\n")
  execute_process(COMMAND dpkg-shlibdeps -O ${CPACK_PARLAVISTA_PROGRAM}
                  WORKING_DIRECTORY ${work}
                  RESULT_VARIABLE status OUTPUT_VARIABLE found ERROR_VARIABLE problem
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0 OR NOT found MATCHES "^shlibs:Depends=")
    message(FATAL_ERROR "dpkg-shlibdeps could not list the program's libraries: ${problem}")
  endif()
  string(REGEX REPLACE "^shlibs:Depends=" "" libraries "${found}")
  set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "${libraries}, ${CPACK_PARLAVISTA_RUNTIME_DEPENDS}")
  file(REMOVE_RECURSE ${work})
endif()
