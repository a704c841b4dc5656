# Package tests: the release files of this build, checked as they are and run
# under Wine, each case in a prefix of its own copied from the tests' template,
# each test on a display of its own.
set(package_work ${CMAKE_BINARY_DIR}/package-tests)
# The setup's include made from the program's layout and entries (package/CMakeLists.txt).
set(setup_entries_include ${CMAKE_BINARY_DIR}/package/CandidateEntries.nsh)

# The two locators of the standard installer, Pelorin's and the uninstaller's,
# as programs the locator test runs over one table of registry cases.
add_executable(LocatorProbe package/LocatorProbe.cpp)
target_link_libraries(LocatorProbe PRIVATE pelorin_core pelorin_warnings)
set(locator_script_probe ${package_work}/LocatorProbe-setup.exe)
add_custom_command(OUTPUT ${locator_script_probe}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${package_work}
    COMMAND ${MAKENSIS} -V2 -DOUTFILE=${locator_script_probe} -DENTRIES=${setup_entries_include}
        ${CMAKE_CURRENT_SOURCE_DIR}/package/LocatorProbe.nsi
    DEPENDS package/LocatorProbe.nsi ${CMAKE_SOURCE_DIR}/package/Locator.nsh ${setup_entries_include}
    VERBATIM)
add_custom_target(locator_script_probe ALL DEPENDS ${locator_script_probe})
add_dependencies(locator_script_probe setup_entries)

foreach(name archive setup refusal upgrade uninstall in-use removal locator signing languages dialog-languages)
    add_test(NAME package_${name}
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/own-display.sh bash ${CMAKE_CURRENT_SOURCE_DIR}/package/${name}-test.sh)
    set_tests_properties(package_${name} PROPERTIES
        FIXTURES_REQUIRED wine_prefix
        ENVIRONMENT "PELORIN_BIN=${CMAKE_BINARY_DIR}/bin;PELORIN_DIST=${CMAKE_BINARY_DIR}/dist;PELORIN_PRODUCT_ENV=${CMAKE_BINARY_DIR}/product.env;PELORIN_PACKAGE_WORK=${package_work};PELORIN_WINE_TEMPLATE=${PELORIN_WINE_TEMPLATE};PELORIN_LOCATOR_PROBE=$<TARGET_FILE:LocatorProbe>;PELORIN_LOCATOR_SCRIPT_PROBE=${locator_script_probe};PELORIN_ENTRIES=${setup_entries_include}")
endforeach()

# Two packagings of the last commit from two clones, compared byte for byte.
add_test(NAME package_reproducible COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/reproducible.sh)
