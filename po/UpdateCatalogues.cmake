# Brings the message ids of every po/*.po up to date (the target update-po of
# tests/texts): the ids of the dialogs' data that tavrin-msgids lists, then
# those that xgettext finds in the code as the first argument of Translate
# or TranslateFormat (and of TextToTranslate, which marks a text of a table
# that is translated where it is shown), and as the context and id of
# TranslateIn and TextToTranslateIn (msgctxt), merged into each catalogue by
# msgmerge.
# Arguments: MSGIDS XGETTEXT MSGCAT MSGMERGE SOURCE_DIR WORK_DIR.
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${MSGIDS} ${WORK_DIR}/dialogs.pot COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/i18n/*.cpp ${SOURCE_DIR}/codedata/*.cpp ${SOURCE_DIR}/calc/*.cpp
  ${SOURCE_DIR}/forms/*.cpp ${SOURCE_DIR}/dialogs/*.cpp ${SOURCE_DIR}/res/*.cpp
  ${SOURCE_DIR}/res/*.h ${SOURCE_DIR}/dialogs/*.h ${SOURCE_DIR}/report/*.cpp
  ${SOURCE_DIR}/report/render/*.cpp ${SOURCE_DIR}/cli/*.cpp ${SOURCE_DIR}/shell/*.cpp)
list(SORT sources)
# Plain strings, not printf formats: placeholders are {1}, {2}.
execute_process(
  COMMAND ${XGETTEXT} --from-code=UTF-8 --language=C++ --force-po --no-wrap
    --keyword= --keyword=Translate --keyword=TranslateFormat:1 --keyword=TextToTranslate
    --keyword=TranslateIn:1c,2 --keyword=TextToTranslateIn:1c,2
    --flag=Translate:1:no-c-format --flag=TranslateFormat:1:no-c-format
    --flag=TextToTranslate:1:no-c-format --flag=TranslateIn:2:no-c-format
    --flag=TextToTranslateIn:2:no-c-format
    --output=${WORK_DIR}/code.pot ${sources}
  WORKING_DIRECTORY ${SOURCE_DIR}
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(
  COMMAND ${MSGCAT} --use-first --no-wrap --output-file=${WORK_DIR}/tavrin.pot
    ${WORK_DIR}/dialogs.pot ${WORK_DIR}/code.pot
  COMMAND_ERROR_IS_FATAL ANY)

file(GLOB catalogues ${SOURCE_DIR}/po/*.po)
foreach(catalogue ${catalogues})
  # No fuzzy matching: a Chinese text that resembles another needs its own
  # English, not a guess to be caught later.
  execute_process(
    COMMAND ${MSGMERGE} --quiet --update --backup=none --no-wrap --no-fuzzy-matching
      ${catalogue} ${WORK_DIR}/tavrin.pot
    COMMAND_ERROR_IS_FATAL ANY)
  message(STATUS "Updated ${catalogue}")
endforeach()
