# A C library's sources for the web edition, from Debian's own source package
# of the version the desktop links, with Debian's patches applied: giflib
# (libgif-dev) and libqrencode (libqrencode-dev).
#
# Fetched once into the build folder with apt-get and unpacked with
# dpkg-source, which checks the tarballs against the .dsc; apt checks the
# .dsc against the archive's signed index. The machine's apt configuration is
# not touched: a private source list names the archives and suites the
# machine's own sources use (/etc/apt/sources.list.d/debian.sources), and
# apt's lists and cache stay in the build folder. A second configure finds
# the sources there and needs no network.
#
#   debian_source(<prefix> <source package> <-dev package> <a file of the tree>)
#
# Sets <prefix>_SOURCE_DIR (the unpacked tree) and <prefix>_VERSION in the
# caller's scope, or stops with a message that says what is missing.

# Says what went wrong for the package debian_source is fetching, and stops.
function(debian_source_fail what)
  message(FATAL_ERROR
    "${ds_source} ${ds_version} for the web edition: ${what}\n"
    "The web edition builds ${ds_source} from Debian's source package of the version the "
    "desktop links (${ds_dev}), fetched with apt-get from Debian's archive into "
    "${ds_work}. Check the network to the archive, or that dpkg-dev is installed "
    "(scripts/setup.sh); once fetched, later builds need no network.")
endfunction()

# Where the archive lacks only Debian's packaging tarball: checks every file
# of the .dsc that did arrive against its SHA-256 there (apt checked the .dsc
# against the archive's signed index) and unpacks the upstream tarball into
# source_dir, without Debian's patches, saying so.
function(debian_source_upstream_only dsc fetch_output)
  file(STRINGS ${dsc} lines)
  set(in_checksums FALSE)
  set(upstream "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^Checksums-Sha256:")
      set(in_checksums TRUE)
    elseif(in_checksums AND line MATCHES "^ ([0-9a-f]+) [0-9]+ (.+)$")
      set(sum ${CMAKE_MATCH_1})
      set(name ${CMAKE_MATCH_2})
      set(path ${ds_work}/download/${name})
      if(EXISTS ${path})
        file(SHA256 ${path} actual)
        if(NOT actual STREQUAL sum)
          debian_source_fail("${name} does not match its checksum in the .dsc.")
        endif()
        if(name MATCHES "\\.orig\\.tar\\.")
          set(upstream ${path})
        endif()
      elseif(NOT name MATCHES "\\.debian\\.tar\\.")
        debian_source_fail("apt-get source could not fetch ${name}:\n${fetch_output}")
      endif()
    elseif(in_checksums)
      set(in_checksums FALSE)
    endif()
  endforeach()
  if(upstream STREQUAL "")
    debian_source_fail("apt-get source could not fetch it:\n${fetch_output}")
  endif()
  message(WARNING
    "${ds_source} ${ds_version}: the archive has no Debian packaging tarball for it; "
    "building the checked upstream sources without Debian's changes.")
  set(unpack ${ds_work}/unpack)
  file(REMOVE_RECURSE ${unpack} ${source_dir})
  file(MAKE_DIRECTORY ${unpack})
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${upstream}
                  WORKING_DIRECTORY ${unpack} RESULT_VARIABLE result)
  file(GLOB top LIST_DIRECTORIES true ${unpack}/*)
  list(LENGTH top top_count)
  if(NOT result EQUAL 0 OR NOT top_count EQUAL 1)
    debian_source_fail("${upstream} did not unpack into one folder.")
  endif()
  file(RENAME ${top} ${source_dir})
  file(REMOVE_RECURSE ${unpack})
endfunction()

function(debian_source prefix ds_source ds_dev check)
  set(ds_work ${CMAKE_BINARY_DIR}/${ds_source}-source)

  execute_process(
    COMMAND dpkg-query -W -f=\${Version} ${ds_dev}
    OUTPUT_VARIABLE ds_version
    RESULT_VARIABLE query
    ERROR_QUIET)
  if(NOT query EQUAL 0 OR ds_version STREQUAL "")
    message(FATAL_ERROR
      "${ds_source} for the web edition: ${ds_dev} is not installed, so the version to "
      "build is unknown. Run scripts/setup.sh.")
  endif()

  # The upstream version and Debian's revision: giflib 5.2.1-2.5+deb12u1
  # unpacks into giflib-5.2.1.
  string(REGEX REPLACE "^[0-9]+:" "" plain_version "${ds_version}")
  string(REGEX REPLACE "-[^-]*$" "" upstream "${plain_version}")
  set(source_dir ${ds_work}/${ds_source}-${upstream})
  set(${prefix}_SOURCE_DIR ${source_dir} PARENT_SCOPE)
  set(${prefix}_VERSION ${ds_version} PARENT_SCOPE)
  set(stamp ${ds_work}/unpacked-version)

  if(EXISTS ${stamp})
    file(READ ${stamp} unpacked)
    if(unpacked STREQUAL ds_version AND EXISTS ${source_dir}/${check})
      return()
    endif()
  endif()

  foreach(tool apt-get dpkg-source)
    find_program(ds_${tool} ${tool})
    if(NOT ds_${tool})
      debian_source_fail("${tool} is not installed.")
    endif()
  endforeach()

  # One deb-src line for each archive and suite of the machine's deb sources.
  set(sources_file /etc/apt/sources.list.d/debian.sources)
  if(NOT EXISTS ${sources_file})
    debian_source_fail("${sources_file} is missing: no Debian archive to fetch from.")
  endif()
  file(READ ${sources_file} sources)
  string(REPLACE "\n\n" ";" stanzas "${sources}")
  set(list "")
  foreach(stanza IN LISTS stanzas)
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
          string(APPEND list "deb-src ${options}${uri} ${suite} ${components}\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(list STREQUAL "")
    debian_source_fail("${sources_file} names no deb archive.")
  endif()

  file(REMOVE_RECURSE ${ds_work})
  file(MAKE_DIRECTORY ${ds_work}/apt/lists/partial ${ds_work}/apt/cache/archives/partial
       ${ds_work}/download)
  file(WRITE ${ds_work}/apt/sources.list "${list}")
  execute_process(COMMAND id -un OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(apt_options
    -o Dir::Etc::SourceList=${ds_work}/apt/sources.list
    -o Dir::Etc::SourceParts=/dev/null
    -o Dir::State::Lists=${ds_work}/apt/lists
    -o Dir::Cache=${ds_work}/apt/cache
    -o Debug::NoLocking=true
    # The build folder is the user's: apt's download user may not write there.
    -o APT::Sandbox::User=${user})

  message(STATUS "Fetching ${ds_source} ${ds_version}'s Debian source package")
  execute_process(
    COMMAND ${ds_apt-get} -q ${apt_options} update
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    debian_source_fail("apt-get update failed:\n${output}")
  endif()
  execute_process(
    COMMAND ${ds_apt-get} -q ${apt_options} source --download-only ${ds_source}=${ds_version}
    WORKING_DIRECTORY ${ds_work}/download
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(fetch_output "${output}")
  file(GLOB dsc ${ds_work}/download/${ds_source}_*.dsc)
  list(LENGTH dsc dsc_count)
  if(NOT result EQUAL 0 AND dsc_count EQUAL 1)
    # An archive that has the .dsc and the upstream tarball but not Debian's
    # packaging tarball (a partial mirror): the upstream sources alone.
    debian_source_upstream_only("${dsc}" "${fetch_output}")
  elseif(NOT result EQUAL 0)
    debian_source_fail("apt-get source could not fetch it:\n${fetch_output}")
  elseif(NOT dsc_count EQUAL 1)
    debian_source_fail("apt-get source left no single .dsc in ${ds_work}/download.")
  else()
    execute_process(
      COMMAND ${ds_dpkg-source} -x ${dsc} ${source_dir}
      WORKING_DIRECTORY ${ds_work}
      RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
      debian_source_fail("dpkg-source could not unpack ${dsc}:\n${output}")
    endif()
  endif()
  if(NOT EXISTS ${source_dir}/${check})
    debian_source_fail("${check} is missing from the unpacked sources in ${source_dir}.")
  endif()
  # apt's lists are large and needed no more; the source package stays.
  file(REMOVE_RECURSE ${ds_work}/apt)
  file(WRITE ${stamp} "${ds_version}")
endfunction()

# A static C library <target> for the web edition, built from the Debian source
# tree debian_source fetches: <source files> are relative to the tree, whose
# root is the public include folder. Debian's code is built as it is, its
# warnings left to Debian. Sets <prefix>_SOURCE_DIR and <prefix>_VERSION in the
# caller's scope like debian_source. The caller enables C (a file-scope
# command).
#
#   debian_source_library(<target> <prefix> <source package> <-dev package>
#                         <a file of the tree> <source files>...)
function(debian_source_library target prefix source dev check)
  debian_source(${prefix} ${source} ${dev} ${check})
  set(tree ${${prefix}_SOURCE_DIR})
  list(TRANSFORM ARGN PREPEND ${tree}/ OUTPUT_VARIABLE files)
  add_library(${target} STATIC ${files})
  target_include_directories(${target} SYSTEM PUBLIC ${tree})
  target_compile_options(${target} PRIVATE -w)
  set_target_properties(${target} PROPERTIES C_STANDARD 99)
  set(${prefix}_SOURCE_DIR ${tree} PARENT_SCOPE)
  set(${prefix}_VERSION ${${prefix}_VERSION} PARENT_SCOPE)
endfunction()
