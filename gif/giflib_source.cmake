# giflib's sources for the web edition, from Debian's own source package of
# the version the desktop links (libgif-dev), with Debian's patches applied.
#
# Fetched once into the build folder with apt-get and unpacked with
# dpkg-source, which checks the tarballs against the .dsc; apt checks the
# .dsc against the archive's signed index. The machine's apt configuration is
# not touched: a private source list names the archives and suites the
# machine's own sources use (/etc/apt/sources.list.d/debian.sources), and
# apt's lists and cache stay in the build folder. A second configure finds
# the sources there and needs no network.
#
# Sets GIFLIB_SOURCE_DIR (the unpacked tree) and GIFLIB_VERSION, or stops
# with a message that says what is missing.

set(giflib_work ${CMAKE_BINARY_DIR}/giflib-source)

execute_process(
  COMMAND dpkg-query -W -f=\${Version} libgif-dev
  OUTPUT_VARIABLE GIFLIB_VERSION
  RESULT_VARIABLE giflib_query
  ERROR_QUIET)
if(NOT giflib_query EQUAL 0 OR GIFLIB_VERSION STREQUAL "")
  message(FATAL_ERROR
    "giflib for the web edition: libgif-dev is not installed, so the version to build "
    "is unknown. Run scripts/setup.sh.")
endif()

# The upstream version and Debian's revision: 5.2.1-2.5+deb12u1 unpacks into
# giflib-5.2.1.
string(REGEX REPLACE "^[0-9]+:" "" giflib_plain_version "${GIFLIB_VERSION}")
string(REGEX REPLACE "-[^-]*$" "" giflib_upstream "${giflib_plain_version}")
set(GIFLIB_SOURCE_DIR ${giflib_work}/giflib-${giflib_upstream})
set(giflib_stamp ${giflib_work}/unpacked-version)

if(EXISTS ${giflib_stamp})
  file(READ ${giflib_stamp} giflib_unpacked)
  if(giflib_unpacked STREQUAL GIFLIB_VERSION AND EXISTS ${GIFLIB_SOURCE_DIR}/gif_lib.h)
    return()
  endif()
endif()

function(giflib_fail what)
  message(FATAL_ERROR
    "giflib ${GIFLIB_VERSION} for the web edition: ${what}\n"
    "The web edition builds giflib from Debian's source package of the version the "
    "desktop links (libgif-dev), fetched with apt-get from Debian's archive into "
    "${giflib_work}. Check the network to the archive, or that dpkg-dev is installed "
    "(scripts/setup.sh); once fetched, later builds need no network.")
endfunction()

foreach(tool apt-get dpkg-source)
  find_program(giflib_${tool} ${tool})
  if(NOT giflib_${tool})
    giflib_fail("${tool} is not installed.")
  endif()
endforeach()

# One deb-src line for each archive and suite of the machine's deb sources.
set(giflib_sources_file /etc/apt/sources.list.d/debian.sources)
if(NOT EXISTS ${giflib_sources_file})
  giflib_fail("${giflib_sources_file} is missing: no Debian archive to fetch from.")
endif()
file(READ ${giflib_sources_file} giflib_sources)
string(REPLACE "\n\n" ";" giflib_stanzas "${giflib_sources}")
set(giflib_list "")
foreach(stanza IN LISTS giflib_stanzas)
  string(REGEX MATCH "(^|\n)Types:[^\n]*" types "${stanza}")
  if(NOT types MATCHES "[ \t]deb([ \t]|$)")
    continue()
  endif()
  string(REGEX MATCH "(^|\n)URIs:[ \t]*([^\n]*)" _ "${stanza}")
  string(REGEX REPLACE "[ \t]+" ";" uris "${CMAKE_MATCH_2}")
  string(REGEX MATCH "(^|\n)Suites:[ \t]*([^\n]*)" _ "${stanza}")
  string(REGEX REPLACE "[ \t]+" ";" suites "${CMAKE_MATCH_2}")
  string(REGEX MATCH "(^|\n)Components:[ \t]*([^\n]*)" _ "${stanza}")
  set(components "${CMAKE_MATCH_2}")
  string(REGEX MATCH "(^|\n)Signed-By:[ \t]*([^\n]*)" _ "${stanza}")
  set(options "")
  if(CMAKE_MATCH_2)
    set(options "[signed-by=${CMAKE_MATCH_2}] ")
  endif()
  foreach(uri IN LISTS uris)
    foreach(suite IN LISTS suites)
      if(uri AND suite)
        string(APPEND giflib_list "deb-src ${options}${uri} ${suite} ${components}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(giflib_list STREQUAL "")
  giflib_fail("${giflib_sources_file} names no deb archive.")
endif()

file(REMOVE_RECURSE ${giflib_work})
file(MAKE_DIRECTORY ${giflib_work}/apt/lists/partial ${giflib_work}/apt/cache/archives/partial
     ${giflib_work}/download)
file(WRITE ${giflib_work}/apt/sources.list "${giflib_list}")
execute_process(COMMAND id -un OUTPUT_VARIABLE giflib_user OUTPUT_STRIP_TRAILING_WHITESPACE)
set(giflib_apt_options
  -o Dir::Etc::SourceList=${giflib_work}/apt/sources.list
  -o Dir::Etc::SourceParts=/dev/null
  -o Dir::State::Lists=${giflib_work}/apt/lists
  -o Dir::Cache=${giflib_work}/apt/cache
  -o Debug::NoLocking=true
  # The build folder is the user's: apt's download user may not write there.
  -o APT::Sandbox::User=${giflib_user})

message(STATUS "Fetching giflib ${GIFLIB_VERSION}'s Debian source package")
execute_process(
  COMMAND ${giflib_apt-get} -q ${giflib_apt_options} update
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  giflib_fail("apt-get update failed:\n${output}")
endif()
execute_process(
  COMMAND ${giflib_apt-get} -q ${giflib_apt_options} source --download-only
          giflib=${GIFLIB_VERSION}
  WORKING_DIRECTORY ${giflib_work}/download
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  giflib_fail("apt-get source could not fetch it:\n${output}")
endif()
file(GLOB giflib_dsc ${giflib_work}/download/giflib_*.dsc)
list(LENGTH giflib_dsc giflib_dsc_count)
if(NOT giflib_dsc_count EQUAL 1)
  giflib_fail("apt-get source left no single .dsc in ${giflib_work}/download.")
endif()
execute_process(
  COMMAND ${giflib_dpkg-source} -x ${giflib_dsc} ${GIFLIB_SOURCE_DIR}
  WORKING_DIRECTORY ${giflib_work}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT EXISTS ${GIFLIB_SOURCE_DIR}/gif_lib.h)
  giflib_fail("dpkg-source could not unpack ${giflib_dsc}:\n${output}")
endif()
# apt's lists are large and needed no more; the source package stays.
file(REMOVE_RECURSE ${giflib_work}/apt)
file(WRITE ${giflib_stamp} "${GIFLIB_VERSION}")
