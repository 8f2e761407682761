# UIkit 3.1.4, inlined into every page. The three files come unchanged from the npm release,
# fetched once at configure time into third_party/uikit-3.1.4/dist/ (not in git), and every
# configure checks them against the sizes known for the release and the SHA-256 values
# recorded in third_party/uikit-3.1.4/SHA256SUMS.
#
#   qs_add_uikit_resources(<target>)  embeds the three files, uncompressed, under :/uikit/

set(QS_UIKIT_VERSION 3.1.4)
set(QS_UIKIT_DIR ${CMAKE_SOURCE_DIR}/third_party/uikit-${QS_UIKIT_VERSION})
set(QS_UIKIT_DIST ${QS_UIKIT_DIR}/dist)
# Paths inside the npm package's dist/ folder and the sizes of the released files.
set(QS_UIKIT_FILES js/uikit.min.js css/uikit.min.css js/uikit-icons.min.js)
set(QS_UIKIT_SIZES 134056 257475 63434)

# Fails unless <file> has the release's size and the recorded hash of dist/<name>.
function(_qs_uikit_check file name expected_size what)
    file(SIZE ${file} size)
    if(NOT size EQUAL expected_size)
        message(FATAL_ERROR "UIkit ${QS_UIKIT_VERSION}: ${what} ${file} has ${size} bytes, "
                            "the release's dist/${name} has ${expected_size}. "
                            "Delete ${QS_UIKIT_DIST} and configure again to fetch it anew.")
    endif()
    file(STRINGS ${QS_UIKIT_DIR}/SHA256SUMS lines REGEX "  dist/${name}$")
    list(LENGTH lines count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "UIkit ${QS_UIKIT_VERSION}: ${QS_UIKIT_DIR}/SHA256SUMS has no single line "
                            "for dist/${name}.")
    endif()
    string(SUBSTRING "${lines}" 0 64 expected_hash)
    file(SHA256 ${file} hash)
    if(NOT hash STREQUAL expected_hash)
        message(FATAL_ERROR "UIkit ${QS_UIKIT_VERSION}: ${what} ${file} has SHA-256 ${hash}, "
                            "SHA256SUMS records ${expected_hash}. "
                            "Delete ${QS_UIKIT_DIST} and configure again to fetch it anew.")
    endif()
endfunction()

function(_qs_uikit_fetch)
    file(MAKE_DIRECTORY ${QS_UIKIT_DIST})
    # Several build trees may configure at once; one fetches, the others wait and find the files.
    file(LOCK ${QS_UIKIT_DIST}/.fetch.lock GUARD FUNCTION TIMEOUT 600 RESULT_VARIABLE locked)
    if(NOT locked EQUAL 0)
        message(FATAL_ERROR "UIkit ${QS_UIKIT_VERSION}: could not lock ${QS_UIKIT_DIST}: ${locked}")
    endif()
    set(missing FALSE)
    foreach(name IN LISTS QS_UIKIT_FILES)
        if(NOT EXISTS ${QS_UIKIT_DIST}/${name})
            set(missing TRUE)
        endif()
    endforeach()
    if(NOT missing)
        return()
    endif()

    find_program(QS_NPM npm)
    if(NOT QS_NPM)
        message(FATAL_ERROR "UIkit ${QS_UIKIT_VERSION} is not in ${QS_UIKIT_DIST} and npm was not found "
                            "to fetch it (apt-get install npm).")
    endif()
    set(work ${CMAKE_BINARY_DIR}/uikit-fetch)
    file(REMOVE_RECURSE ${work})
    file(MAKE_DIRECTORY ${work})
    message(STATUS "Fetching UIkit ${QS_UIKIT_VERSION} with npm pack")
    execute_process(COMMAND ${QS_NPM} pack uikit@${QS_UIKIT_VERSION} --silent
                    WORKING_DIRECTORY ${work} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(archive ${work}/uikit-${QS_UIKIT_VERSION}.tgz)
    if(NOT result EQUAL 0 OR NOT EXISTS ${archive})
        message(FATAL_ERROR "UIkit ${QS_UIKIT_VERSION}: npm pack failed (${result}):\n${output}")
    endif()
    set(patterns)
    foreach(name IN LISTS QS_UIKIT_FILES)
        list(APPEND patterns package/dist/${name})
    endforeach()
    file(ARCHIVE_EXTRACT INPUT ${archive} DESTINATION ${work} PATTERNS ${patterns})

    # Check before anything lands in dist/, and move each file in whole.
    foreach(name size IN ZIP_LISTS QS_UIKIT_FILES QS_UIKIT_SIZES)
        _qs_uikit_check(${work}/package/dist/${name} ${name} ${size} "the downloaded")
    endforeach()
    foreach(name IN LISTS QS_UIKIT_FILES)
        get_filename_component(folder ${QS_UIKIT_DIST}/${name} DIRECTORY)
        file(MAKE_DIRECTORY ${folder})
        file(RENAME ${work}/package/dist/${name} ${QS_UIKIT_DIST}/${name})
    endforeach()
    file(REMOVE_RECURSE ${work})
endfunction()

_qs_uikit_fetch()
foreach(name size IN ZIP_LISTS QS_UIKIT_FILES QS_UIKIT_SIZES)
    _qs_uikit_check(${QS_UIKIT_DIST}/${name} ${name} ${size} "the file")
    # A replaced or edited file is checked again before the next build.
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QS_UIKIT_DIST}/${name})
endforeach()
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QS_UIKIT_DIR}/SHA256SUMS)

install(FILES ${QS_UIKIT_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/qivanto-student
        RENAME LICENSE.UIkit)

# Uncompressed, so that the page builder reads the files in place without a copy.
function(qs_add_uikit_resources target)
    set(files)
    foreach(name IN LISTS QS_UIKIT_FILES)
        list(APPEND files ${QS_UIKIT_DIST}/${name})
    endforeach()
    qt_add_resources(${target} qs_uikit PREFIX /uikit BASE ${QS_UIKIT_DIST} FILES ${files} OPTIONS -no-compress)
endfunction()
