# Rewrites the C++ that uic made of a Designer form so that the pages of its tab widgets and
# stacked widgets, and the contents of its scroll areas, are made where they stay: uic makes each
# of them without a parent, fills it and only then hands it to its container, which moves it in;
# under the application's style sheet every such move styles the moved tree again (each widget's
# style, font and palette worked out anew and told to it), once per container the widget lies
# in. Made in its container's page holder (the tab widget's stack, the stacked widget itself, the
# scroll area's viewport), a page is not moved when it is handed over, and it is filled in place.
# The widgets, their names, their layouts and their order (that of the focus chain too) are
# those uic gave: each page is made at the same point of the form, only inside its holder.
#
# As a script: cmake -DFORM_CODE=<uic's header> -DOUTPUT=<header written> -P FormBuiltInPlace.cmake
# In a folder's CMakeLists: vtl_form_built_in_place(<target> <form.ui>), after the library.

if(CMAKE_SCRIPT_MODE_FILE)
  file(READ "${FORM_CODE}" code)
  set(name "[A-Za-z_][A-Za-z0-9_]*")
  # Each container's page holder, by the call that hands the page over.
  string(REGEX MATCHALL "${name}->addTab\\(${name}," tabs "${code}")
  string(REGEX MATCHALL "${name}->addWidget\\(${name}\\)" stacked "${code}")
  string(REGEX MATCHALL "${name}->setWidget\\(${name}\\)" scrolled "${code}")
  set(handovers "")
  foreach(call IN LISTS tabs)
    string(REGEX REPLACE "^(${name})->addTab\\((${name}),$" "\\1;\\2" parts "${call}")
    list(GET parts 0 container)
    list(GET parts 1 page)
    list(APPEND handovers "${page}|${container}->findChild<QStackedWidget *>(QString::fromUtf8(\"qt_tabwidget_stackedwidget\"), Qt::FindDirectChildrenOnly)")
  endforeach()
  foreach(call IN LISTS stacked)
    string(REGEX REPLACE "^(${name})->addWidget\\((${name})\\)$" "\\1;\\2" parts "${call}")
    list(GET parts 0 container)
    list(GET parts 1 page)
    list(APPEND handovers "${page}|${container}")
  endforeach()
  foreach(call IN LISTS scrolled)
    string(REGEX REPLACE "^(${name})->setWidget\\((${name})\\)$" "\\1;\\2" parts "${call}")
    list(GET parts 0 container)
    list(GET parts 1 page)
    list(APPEND handovers "${page}|${container}->viewport()")
  endforeach()
  # Only widgets uic made without a parent are pages: a layout's addWidget hands over a widget
  # made in its parent already, and the line that makes it keeps its parent.
  foreach(handover IN LISTS handovers)
    string(FIND "${handover}" "|" bar)
    string(SUBSTRING "${handover}" 0 ${bar} page)
    math(EXPR start "${bar} + 1")
    string(SUBSTRING "${handover}" ${start} -1 holder)
    string(REGEX MATCH "\n( *)${page} = new (${name})\\(\\);\n" made "${code}")
    if(made)
      string(REGEX REPLACE "\n( *)${page} = new (${name})\\(\\);\n" "\n\\1${page} = new \\2(${holder});\n"
        code "${code}")
    endif()
  endforeach()
  string(FIND "${code}" "qt_tabwidget_stackedwidget" usesTabStack)
  if(NOT usesTabStack EQUAL -1)
    string(FIND "${code}" "#include <QtWidgets/QStackedWidget>" hasStack)
    if(hasStack EQUAL -1)
      string(REPLACE "#include <QtWidgets/QTabWidget>"
        "#include <QtWidgets/QStackedWidget>\n#include <QtWidgets/QTabWidget>" code "${code}")
    endif()
  endif()
  file(WRITE "${OUTPUT}" "${code}")
  return()
endif()

set(VTL_FORM_BUILT_IN_PLACE_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

# vtl_form_built_in_place(<target> <form.ui>)
# Makes form_<form>.h for the target from its form in the folder, its pages made in place, instead
# of the target's automatic uic (whose ui_<form>.h an older build folder may still hold: the
# other name keeps it from being included).
function(vtl_form_built_in_place target form)
  get_filename_component(form_name ${form} NAME_WE)
  set(form_file ${CMAKE_CURRENT_SOURCE_DIR}/${form})
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_forms_in_place)
  set(made ${folder}/${form_name}.uic.h)
  set(header ${folder}/form_${form_name}.h)
  set_source_files_properties(${form_file} PROPERTIES SKIP_AUTOUIC ON)
  add_custom_command(OUTPUT ${header}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND Qt5::uic ${form_file} -o ${made}
    COMMAND ${CMAKE_COMMAND} -DFORM_CODE=${made} -DOUTPUT=${header}
      -P ${VTL_FORM_BUILT_IN_PLACE_SCRIPT}
    DEPENDS ${form_file} ${VTL_FORM_BUILT_IN_PLACE_SCRIPT} Qt5::uic
    COMMENT "Making form_${form_name}.h, its pages made in place"
    VERBATIM)
  set_source_files_properties(${header} PROPERTIES GENERATED ON SKIP_AUTOGEN ON)
  target_sources(${target} PRIVATE ${header})
  target_include_directories(${target} BEFORE PUBLIC ${folder})
endfunction()
