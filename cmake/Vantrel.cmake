# Build conventions shared by every folder: one library per source folder, tests found by name
# below tests/ and linked against the library of the folder they mirror.

set(VTL_PCH_HEADERS
  <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QByteArray> <QtCore/QList>
  <QtCore/QVector> <QtCore/QMap> <QtCore/QHash> <QtCore/QSet> <QtCore/QDebug> <QtCore/QDateTime>
  <QtCore/QVariant> <cstdint> <cmath> <limits> <memory> <string> <vector> <map> <stdexcept>)

# One precompiled header for every library: a precompiled header takes some 90 MB (more with the
# sanitizers), so one per library would fill most of the build folder. The libraries are compiled
# with the same options; they differ only in their include folders and in the definitions of the
# Qt modules they use, which the precompiled Qt Core and standard headers do not read.
if(VTL_PCH)
  set(vtl_pch_source ${PROJECT_BINARY_DIR}/vtl_library_pch_host.cpp)
  if(NOT EXISTS ${vtl_pch_source})
    file(WRITE ${vtl_pch_source} "// Compiles the precompiled header the libraries share.\n")
  endif()
  add_library(vtl_library_pch_host OBJECT ${vtl_pch_source})
  target_link_libraries(vtl_library_pch_host PRIVATE Qt5::Core)
  set_target_properties(vtl_library_pch_host PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_precompile_headers(vtl_library_pch_host PRIVATE ${VTL_PCH_HEADERS})
endif()

# vtl_add_library(<target> [DEPENDS <targets>...] [RESOURCES <qrc files>...])
# Builds every .cpp/.h of the calling folder into one library, shared with VTL_SHARED_LIBS (the
# build with tests) and static otherwise. DEPENDS lists the lower libraries and Qt modules it uses;
# a folder never depends on a higher one. RESOURCES are Qt resource files (from resources/)
# compiled into the library; whoever uses them calls Q_INIT_RESOURCE once, because a static
# library's resources are not registered by themselves (a shared library's are, and the call then
# does no harm).
function(vtl_add_library target)
  cmake_parse_arguments(A "" "" "DEPENDS;RESOURCES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.ui)
  list(APPEND sources ${A_RESOURCES})
  if(NOT sources)
    message(STATUS "${target}: no sources yet")
    return()
  endif()
  if(VTL_SHARED_LIBS)
    # Every symbol is exported, as from a static library: the sources carry no export marks.
    # Without a definition of its own, a library compiles as in the static build, and the two
    # builds share their compiler cache.
    add_library(${target} SHARED ${sources})
    set_target_properties(${target} PROPERTIES WINDOWS_EXPORT_ALL_SYMBOLS ON DEFINE_SYMBOL "")
    # A library's calls of its own functions, and its vtables' entries for them, are bound when
    # it is linked, as in the static build, instead of looked up by name through the hundred
    # libraries at every start of a program (Qt links its own libraries the same way).
    # Each library also names only the libraries it uses itself (CMake lists their whole closure
    # on its link line): the loader then walks a hundred short lists of needed libraries at every
    # start instead of a hundred that each name nearly all others. The program still names all.
    if(NOT APPLE AND NOT WIN32)
      target_link_options(${target} PRIVATE LINKER:-Bsymbolic-functions LINKER:--as-needed)
    endif()
  else()
    add_library(${target} STATIC ${sources})
  endif()
  # The Ui_ classes that uic makes of the folder's Designer forms are part of its headers: a page
  # holds its form by value and the tests reach the form's widgets through it.
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  set(forms ${sources})
  list(FILTER forms INCLUDE REGEX "\\.ui$")
  if(forms)
    get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
    if(multi_config)
      target_include_directories(${target} PUBLIC
        ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include_$<CONFIG>)
    else()
      target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include)
    endif()
  endif()
  target_link_libraries(${target} PUBLIC ${A_DEPENDS})
  if(VTL_PCH)
    target_precompile_headers(${target} REUSE_FROM vtl_library_pch_host)
  endif()
  # The moc step runs again whenever the folder's file list changes: a header added to a built
  # tree gets its meta-object code without a fresh build folder. Its rule does not follow the list
  # by itself, so a changed list removes the rule's time stamp.
  list(JOIN sources "\n" listed)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}.files)
  set(listed_before "")
  if(EXISTS ${list_file})
    file(READ ${list_file} listed_before)
  endif()
  if(NOT listed_before STREQUAL "${listed}\n")
    file(WRITE ${list_file} "${listed}\n")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/sources ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL PROPERTY "VTL_LIBRARY_OF_${rel}" ${target})
  set_property(GLOBAL APPEND PROPERTY VTL_LIBRARIES ${target})
  if(VTL_SHARED_LIBS)
    # The same objects once more as a static library, <target>_static, which the program links:
    # started, it then loads no hundred libraries and looks up none of their symbols, as the
    # program built alone. The tests link the shared libraries; nothing is compiled twice.
    add_library(${target}_static STATIC $<TARGET_OBJECTS:${target}>)
    target_include_directories(${target}_static PUBLIC
      $<TARGET_PROPERTY:${target},INTERFACE_INCLUDE_DIRECTORIES>)
    set(static_depends "")
    foreach(dependency IN LISTS A_DEPENDS)
      if(dependency MATCHES "^vtl_" AND TARGET ${dependency}_static)
        list(APPEND static_depends ${dependency}_static)
      else()
        list(APPEND static_depends ${dependency})
      endif()
    endforeach()
    target_link_libraries(${target}_static PUBLIC ${static_depends})
  endif()
endfunction()

# vtl_add_module(<target> [DEPENDS <Qt modules>...])
# Builds every .cpp of the calling folder into a module that the program loads (QLibrary) when it
# first needs it, never at its start: a large library that only the module links then costs the
# start nothing. The module is always shared, in build/lib, whatever VTL_SHARED_LIBS says; it
# depends on Qt modules only. <target> itself is the folder's headers for the code that loads the
# module, with <TARGET>_FILE defined as the module's path in the build folder; whatever uses
# <target> has the module built first.
function(vtl_add_module target)
  cmake_parse_arguments(A "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${target}_module MODULE ${sources})
  set_target_properties(${target}_module PROPERTIES OUTPUT_NAME ${target}
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
  target_include_directories(${target}_module PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target}_module PRIVATE ${A_DEPENDS})
  add_library(${target} INTERFACE)
  target_include_directories(${target} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
  string(TOUPPER ${target} upper)
  file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${target}_file.h CONTENT
    "#pragma once\n// Where the build put the module ${target}.\n#define ${upper}_FILE \"$<TARGET_FILE:${target}_module>\"\n")
  add_dependencies(${target} ${target}_module)
endfunction()

# The library whose source folder is the same relative path as <dir>, or of its nearest parent.
function(vtl_library_for dir out)
  set(probe ${dir})
  while(TRUE)
    get_property(lib GLOBAL PROPERTY "VTL_LIBRARY_OF_${probe}")
    if(lib OR probe STREQUAL "" OR probe STREQUAL ".")
      break()
    endif()
    get_filename_component(probe ${probe} DIRECTORY)
  endwhile()
  set(${out} "${lib}" PARENT_SCOPE)
endfunction()

# Reads a marker line "// <key>: a b c" from the first lines of a file.
function(vtl_file_marker file key out)
  file(STRINGS ${file} lines LIMIT_COUNT 20 REGEX "^// ${key}:")
  set(values "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^// ${key}:[ ]*" "" tail "${line}")
    separate_arguments(parts UNIX_COMMAND "${tail}")
    list(APPEND values ${parts})
  endforeach()
  set(${out} "${values}" PARENT_SCOPE)
endfunction()
