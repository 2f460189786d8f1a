# GoogleTest built for the target from the sources Debian ships in its googletest package,
# since Debian packages no cross-built library of it. It names its targets GTest::gtest and
# GTest::gtest_main, as the installed package does.
set(PAPIREL_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources to build for the target")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${PAPIREL_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
