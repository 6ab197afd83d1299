# One static library per layer; its sources are every .cpp/.h below the layer's folder,
# so adding a file needs no edit here.
function(sabbura_layer name)
  cmake_parse_arguments(L "" "" "DEPS;DIRS" ${ARGN})
  if(NOT L_DIRS)
    set(L_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(srcs)
  foreach(d IN LISTS L_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${d}/*.cpp ${d}/*.h ${d}/*.qrc)
    list(APPEND srcs ${found})
  endforeach()
  set(has_cpp FALSE)
  foreach(s IN LISTS srcs)
    if(s MATCHES "\\.cpp$")
      set(has_cpp TRUE)
    endif()
  endforeach()
  if(has_cpp)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${SABBURA_ROOT})
    target_link_libraries(${name} PUBLIC ${L_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${SABBURA_ROOT})
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# A test program per folder of tests/: every .cpp in it plus the shared test main.
function(sabbura_test_dir name dir)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE sabbura_test_main ${T_DEPS} GTest::gtest GTest::gmock)
  # The discovered tests get only the first variable of the list below, so the tests
  # also know the repository root from the build.
  target_compile_definitions(${name} PRIVATE SABBURA_SOURCE_DIR_FALLBACK="${SABBURA_ROOT}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SABBURA_SOURCE_DIR=${SABBURA_ROOT}")
endfunction()
