# The plain text rules: no platform calls, so they build for Windows and natively
# (sanitizers, fuzzing) alike. Both builds take them from this one list.
get_filename_component(pelorin_text_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(PELORIN_TEXT_SOURCES
    ${pelorin_text_root}/framework/CommandTail.cpp
    ${pelorin_text_root}/framework/DecimalText.cpp
    ${pelorin_text_root}/framework/EnclosingQuotes.cpp
    ${pelorin_text_root}/framework/UiLanguage.cpp
    ${pelorin_text_root}/framework/TextFill.cpp
    ${pelorin_text_root}/app/Start.cpp
    ${pelorin_text_root}/app/HandoverBlock.cpp
    ${pelorin_text_root}/registry/AssociationEntries.cpp
    ${pelorin_text_root}/registry/ChoicePage.cpp
    ${pelorin_text_root}/registry/CommandText.cpp
    ${pelorin_text_root}/ui/InstallDlgText.cpp
    ${pelorin_text_root}/hotsync/HandheldFile.cpp)
