# Package tests: the release files of this build, checked as they are and run
# under Wine, each case in a prefix of its own copied from one template.
set(package_work ${CMAKE_BINARY_DIR}/package-tests)
add_test(NAME package_prefix COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/package/make-prefix.sh ${package_work}/template
    $<TARGET_FILE:AssociationUiRecorder>)
set_tests_properties(package_prefix PROPERTIES FIXTURES_SETUP package_prefix)
foreach(name archive setup refusal upgrade uninstall)
    add_test(NAME package_${name} COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/package/${name}-test.sh)
    set_tests_properties(package_${name} PROPERTIES
        FIXTURES_REQUIRED package_prefix
        ENVIRONMENT "PELORIN_BIN=${CMAKE_BINARY_DIR}/bin;PELORIN_DIST=${CMAKE_BINARY_DIR}/dist;PELORIN_PRODUCT_ENV=${CMAKE_BINARY_DIR}/product.env;PELORIN_PACKAGE_WORK=${package_work}")
endforeach()

# Two packagings of the last commit from two clones, compared byte for byte.
add_test(NAME package_reproducible COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/reproducible.sh)
