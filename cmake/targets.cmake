# The kinds of target in this project. Sources are found by folder; a main.cpp belongs to a program.

# Qt's headers are precompiled twice for the whole project: without and with the GUI.
set(core_headers
  <algorithm> <array> <coroutine> <functional> <map> <memory> <optional> <random> <ranges> <span> <vector>
  <QtCore/QDateTime> <QtCore/QHash> <QtCore/QJsonArray> <QtCore/QJsonDocument> <QtCore/QJsonObject>
  <QtCore/QObject> <QtCore/QPointer> <QtCore/QRegularExpression> <QtCore/QUrl> <QtCore/QVariant>)
set(gui_headers ${core_headers} <QtGui/QImage> <QtGui/QVector3D> <QtQml/QQmlComponent> <QtQuick/QQuickItem>)

function(cardroom_header_set name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "// Gives every target a source.\n")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

cardroom_header_set(core_header_set HEADERS ${core_headers} LINKS Qt6::Core)
cardroom_header_set(gui_header_set HEADERS ${gui_headers} LINKS Qt6::Quick)

function(cardroom_glob result extension)
  set(patterns ${ARGN})
  list(TRANSFORM patterns APPEND /*.${extension})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
  list(FILTER files EXCLUDE REGEX "(^|/)main\\.cpp$")
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# Makes src/shell/x.h reachable as "shell/x.h" for those who link the target, and for nobody else.
function(cardroom_publish_headers name)
  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  foreach(folder IN LISTS ARGN)
    string(REGEX REPLACE "^[a-z]+/(.*)" "${include_root}/\\1" link ${folder})
    cmake_path(GET link PARENT_PATH link_parent)
    file(MAKE_DIRECTORY ${link_parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
  endforeach()
  target_include_directories(${name} PUBLIC ${include_root})
endfunction()

# cardroom_library(NAME FOLDER... [GUI] [LINKS ...] [PRIVATE_LINKS ...])
function(cardroom_library name)
  cmake_parse_arguments(ARG "GUI" "" "LINKS;PRIVATE_LINKS" ${ARGN})
  cardroom_glob(sources cpp ${ARG_UNPARSED_ARGUMENTS})
  cardroom_glob(headers h ${ARG_UNPARSED_ARGUMENTS})
  add_library(${name} SHARED ${sources} ${headers} ${PROJECT_BINARY_DIR}/empty.cpp)
  set_target_properties(${name} PROPERTIES OUTPUT_NAME cardroom_${name} DEFINE_SYMBOL "")
  # Otherwise moc does not run for a header that has just been added.
  list(TRANSFORM headers PREPEND ${PROJECT_SOURCE_DIR}/)
  set_target_properties(${name} PROPERTIES AUTOGEN_TARGET_DEPENDS "${headers}")
  target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
  target_link_options(${name} PRIVATE LINKER:-z,defs)
  cardroom_publish_headers(${name} ${ARG_UNPARSED_ARGUMENTS})
  if(ARG_GUI)
    target_precompile_headers(${name} REUSE_FROM gui_header_set)
  else()
    target_precompile_headers(${name} REUSE_FROM core_header_set)
  endif()
endfunction()

# A library that is also the QML module Cardroom.<Name>. Its QML files share one flat namespace.
function(cardroom_scene_library name)
  cmake_parse_arguments(ARG "" "" "LINKS;PRIVATE_LINKS" ${ARGN})
  cardroom_library(${name} ${ARGN} GUI)

  cardroom_glob(qml_files qml ${ARG_UNPARSED_ARGUMENTS})
  foreach(file IN LISTS qml_files)
    cmake_path(GET file FILENAME alias)
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    file(STRINGS ${file} singleton REGEX "^pragma Singleton" ENCODING UTF-8)
    if(singleton)
      set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()
  endforeach()

  string(SUBSTRING ${name} 0 1 initial)
  string(SUBSTRING ${name} 1 -1 rest)
  string(TOUPPER ${initial} initial)
  set(module Cardroom.${initial}${rest})

  # qmllint finds the base classes of a module's components only in the modules that it depends on.
  set(modules_below QtQuick QtQuick3D)
  foreach(layer IN LISTS ARG_LINKS)
    get_target_property(modules ${layer} CARDROOM_MODULES)
    if(modules)
      list(APPEND modules_below ${modules})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES modules_below)
  set_target_properties(${name} PROPERTIES
    CARDROOM_MODULES "${modules_below};${module}" QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
  qt_add_qml_module(${name} URI ${module} VERSION 1.0 RESOURCE_PREFIX /qml NO_PLUGIN NO_LINT
    DEPENDENCIES ${modules_below} QML_FILES ${qml_files})

  # The generated type registration includes each header by its bare name.
  cardroom_glob(header_folders h ${ARG_UNPARSED_ARGUMENTS})
  list(TRANSFORM header_folders REPLACE "(.*)/[^/]*$" "${PROJECT_SOURCE_DIR}/\\1")
  list(REMOVE_DUPLICATES header_folders)
  set_source_files_properties(${PROJECT_BINARY_DIR}/${name}_qmltyperegistrations.cpp
    PROPERTIES INCLUDE_DIRECTORIES "${header_folders}")
endfunction()

# cardroom_program(NAME SOURCE... LINKS ...)
function(cardroom_program name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  list(GET ARG_UNPARSED_ARGUMENTS 0 first)
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${first})
    return()
  endif()
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
endfunction()
