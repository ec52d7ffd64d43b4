quillet_add_benchmark(bench_common_geometry SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_geometry.cpp LIBS quillet_common)
