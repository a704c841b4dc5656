# Robustness tests: a fault matrix, bad input and a containment check, run
# against the built Pelorin.exe in the test's prefix and driven from outside.
add_library(pelorin_robustness_support STATIC e2e/E2eSupport.cpp support/RegistrySnapshot.cpp)
target_link_libraries(pelorin_robustness_support PUBLIC pelorin_test_support PRIVATE pelorin_warnings)

add_executable(pelorin_robustness_tests e2e/FaultMatrixTest.cpp e2e/BadInputTest.cpp e2e/ContainmentTest.cpp)
target_link_libraries(pelorin_robustness_tests PRIVATE pelorin_robustness_support gtest_main pelorin_warnings)
add_dependencies(pelorin_robustness_tests Pelorin standins AssociationUiRecorder)
pelorin_wine_test(robustness pelorin_robustness_tests SHARDS 6)
