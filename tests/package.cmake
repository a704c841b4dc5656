# Package tests: the release files of this build, checked as they are and run
# under Wine, each case in a prefix of its own copied from the tests' template,
# each test on a display of its own.
set(package_work ${CMAKE_BINARY_DIR}/package-tests)
foreach(name archive setup refusal upgrade uninstall)
    add_test(NAME package_${name}
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/own-display.sh bash ${CMAKE_CURRENT_SOURCE_DIR}/package/${name}-test.sh)
    set_tests_properties(package_${name} PROPERTIES
        FIXTURES_REQUIRED wine_prefix
        ENVIRONMENT "PELORIN_BIN=${CMAKE_BINARY_DIR}/bin;PELORIN_DIST=${CMAKE_BINARY_DIR}/dist;PELORIN_PRODUCT_ENV=${CMAKE_BINARY_DIR}/product.env;PELORIN_PACKAGE_WORK=${package_work};PELORIN_WINE_TEMPLATE=${PELORIN_WINE_TEMPLATE}")
endforeach()

# Two packagings of the last commit from two clones, compared byte for byte.
add_test(NAME package_reproducible COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/reproducible.sh)
