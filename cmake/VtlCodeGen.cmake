# Qt's code generators behind two small wrappers, so that a clone in another folder, whose
# compiles all hit the compiler cache, does not spend its time in them.
# - moc runs through cmake/moccache.py, which keeps its output in the compiler cache's folder
#   (under vtl-moc/): with every compile a hit, moc was most of the build time left.
# - rcc writes one fixed file time into the resources (QT_RCC_SOURCE_DATE_OVERRIDE): it writes
#   each file's own otherwise, which a fresh clone sets anew. Its comment naming each file's
#   absolute path is cut to the path in the source folder. Either made every generated
#   resource source miss the cache in another clone. Nothing reads a resource's time.
# Both replace the location of Qt's tool targets, so AUTOMOC, AUTORCC and qt_add_resources all
# use them. Only with ccache.
function(vtl_tool_wrapper target script)
  get_target_property(_configs ${target} IMPORTED_CONFIGURATIONS)
  foreach(_config ${_configs} "")
    if(_config)
      set(_property IMPORTED_LOCATION_${_config})
    else()
      set(_property IMPORTED_LOCATION)
    endif()
    get_target_property(_location ${target} ${_property})
    if(_location)
      set(_real "${_location}")
    endif()
  endforeach()
  if(NOT _real)
    return()
  endif()
  string(REPLACE "@REAL@" "${_real}" script "${script}")
  get_filename_component(_name "${_real}" NAME)
  set(_wrapper "${CMAKE_BINARY_DIR}/tools/${_name}")
  file(CONFIGURE OUTPUT "${_wrapper}" CONTENT "${script}" @ONLY)
  file(CHMOD "${_wrapper}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
       GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  foreach(_config ${_configs})
    set_target_properties(${target} PROPERTIES IMPORTED_LOCATION_${_config} "${_wrapper}")
  endforeach()
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${_wrapper}")
endfunction()

function(vtl_codegen_tools)
  get_target_property(_moc Qt6::moc LOCATION)
  set(VTL_MOC_REAL "${_moc}" PARENT_SCOPE)
  get_target_property(_rcc_real Qt6::rcc LOCATION)
  set(VTL_RCC_REAL "${_rcc_real}" PARENT_SCOPE)
  if(NOT CCACHE_PROGRAM)
    return()
  endif()
  file(READ "${PROJECT_SOURCE_DIR}/cmake/rcc.sh.in" _rcc)
  string(REPLACE "@ROOT@" "${PROJECT_SOURCE_DIR}/" _rcc "${_rcc}")
  vtl_tool_wrapper(Qt6::rcc "${_rcc}")

  find_package(Python3 COMPONENTS Interpreter)
  execute_process(COMMAND "${CCACHE_PROGRAM}" -k cache_dir
    OUTPUT_VARIABLE _cache_dir OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _status)
  if(NOT Python3_Interpreter_FOUND OR NOT _status EQUAL 0 OR NOT _cache_dir)
    return()
  endif()
  # The interpreter itself, not a version manager's shim in front of it: the wrapper runs once
  # per moc run, and a shim can cost more than the run it saves.
  execute_process(COMMAND "${Python3_EXECUTABLE}" -c "import sys; print(sys.executable)"
    OUTPUT_VARIABLE _python OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _status)
  if(NOT _status EQUAL 0 OR NOT EXISTS "${_python}")
    set(_python "${Python3_EXECUTABLE}")
  endif()
  vtl_tool_wrapper(Qt6::moc "#!/bin/sh\nexec \"${_python}\" -S \"${PROJECT_SOURCE_DIR}/cmake/moccache.py\" \"@REAL@\" \"${PROJECT_SOURCE_DIR}\" \"${_cache_dir}/vtl-moc\" \"$@\"\n")
endfunction()
