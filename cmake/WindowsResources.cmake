# Windows: the resource script (resources/windows/veirosa.rc.in) gives the program its
# icon, version information and manifest, in place of the Linux build's version section
# and desktop files. Included from cmake/Resources.cmake once VersionInfo.h is configured.
enable_language(RC)

# --- The icon, drawn from the same vector artwork as the Linux ones --------------------------
set(VEIROSA_ICON_ICO ${VEIROSA_GENERATED_DIR}/resources/veirosa.ico)
veirosa_host_tool(veirosa-icon-ico icon_tool
  SOURCES ${PROJECT_SOURCE_DIR}/resources/IconIco.cpp ${PROJECT_SOURCE_DIR}/resources/IconTool.cpp
          ${VEIROSA_ICON_ARTWORK_SOURCES}
  DEPENDS ${VEIROSA_ICON_ARTWORK_HEADERS})
add_custom_command(OUTPUT ${VEIROSA_ICON_ICO}
  COMMAND ${icon_tool} ${VEIROSA_ICON_ICO}
  DEPENDS ${icon_tool}
  COMMENT "Writing the icon as ICO"
  VERBATIM)
add_custom_target(veirosa_icon_ico DEPENDS ${VEIROSA_ICON_ICO})

# --- The resource script ------------------------------------------------------------
# Narrow strings of the script are in code page 1252: ASCII stays as it is, the accented
# letters of Latin-1 become octal escapes; anything beyond stops the configuration.
function(veirosa_rc_string utf8 out)
  string(HEX "${utf8}" hex)
  string(LENGTH "${hex}" length)
  set(text "")
  set(lead 0)
  set(i 0)
  while(i LESS length)
    string(SUBSTRING "${hex}" ${i} 2 pair)
    math(EXPR byte "0x${pair}")
    math(EXPR i "${i} + 2")
    if(lead)
      math(EXPR code "((${lead} & 31) << 6) | (${byte} & 63)")
      set(lead 0)
    elseif(byte GREATER_EQUAL 194 AND byte LESS_EQUAL 195)  # two-byte sequences up to U+00FF
      set(lead ${byte})
      continue()
    elseif(byte GREATER_EQUAL 128)
      message(FATAL_ERROR "\"${utf8}\" has a character beyond Latin-1, which code page 1252 cannot hold")
    else()
      set(code ${byte})
    endif()
    if(code LESS 32 OR (code GREATER_EQUAL 127 AND code LESS 160))
      message(FATAL_ERROR "\"${utf8}\" has a control character")
    elseif(code EQUAL 34)
      string(APPEND text "\"\"")
    elseif(code EQUAL 92)
      string(APPEND text "\\\\")
    elseif(code LESS 128)
      string(ASCII ${code} character)
      string(APPEND text "${character}")
    else()
      math(EXPR d1 "${code} >> 6")
      math(EXPR d2 "(${code} >> 3) & 7")
      math(EXPR d3 "${code} & 7")
      string(APPEND text "\\${d1}${d2}${d3}")
    endif()
  endwhile()
  if(lead)
    message(FATAL_ERROR "\"${utf8}\" ends in the middle of a UTF-8 character")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

veirosa_rc_string("${VEIROSA_FILE_DESCRIPTION}" VEIROSA_FILE_DESCRIPTION_RC)
set(VEIROSA_MANIFEST ${VEIROSA_GENERATED_DIR}/resources/veirosa.manifest)
set(VEIROSA_RESOURCE_SCRIPT ${VEIROSA_GENERATED_DIR}/resources/veirosa.rc)
configure_file(${PROJECT_SOURCE_DIR}/resources/windows/veirosa.manifest.in ${VEIROSA_MANIFEST} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/windows/veirosa.rc.in ${VEIROSA_RESOURCE_SCRIPT} @ONLY)

target_sources(veirosa PRIVATE ${VEIROSA_RESOURCE_SCRIPT})
target_include_directories(veirosa PRIVATE ${VEIROSA_GENERATED_DIR})
# The resource compiler reads the icon and the manifest, which dependency scanning does not see.
set_source_files_properties(${VEIROSA_RESOURCE_SCRIPT} TARGET_DIRECTORY veirosa
  PROPERTIES OBJECT_DEPENDS "${VEIROSA_ICON_ICO};${VEIROSA_MANIFEST}")
add_dependencies(veirosa veirosa_icon_ico)
