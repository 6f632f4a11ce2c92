# Compiler, linker and cache settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_AUTOMOC ON)

get_target_property(moc_program Qt6::moc LOCATION)
cmake_path(ABSOLUTE_PATH QT6_INSTALL_HEADERS BASE_DIRECTORY ${QT6_INSTALL_PREFIX} OUTPUT_VARIABLE qt_headers)
configure_file(cmake/quick_moc.sh.in quick_moc.sh @ONLY)
set(CMAKE_AUTOMOC_EXECUTABLE ${PROJECT_BINARY_DIR}/quick_moc.sh)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fPIC -fno-semantic-interposition)

# A layer is often used only from QML, which the linker cannot see.
add_link_options(-fuse-ld=mold LINKER:--no-as-needed)

# At exit the leak checker walks every thread's dynamic TLS blocks. For a block that happens to start 16 bytes into a
# page, this compiler's runtime takes the allocator's header before it for glibc's and reads a range from garbage, and
# the check dies. libjpeg, opened late by Qt's image plugin, is where that struck; linked from the start, its
# thread-local data lies in the static block, which is never guessed at.
if(CMAKE_CXX_FLAGS MATCHES "sanitize=address")
  find_library(JPEG_RUNTIME NAMES libjpeg.so.62 jpeg REQUIRED)
  link_libraries(${JPEG_RUNTIME})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Tests and tools find the settings files through this link beside the programs.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/config ${PROJECT_BINARY_DIR}/config SYMBOLIC)
