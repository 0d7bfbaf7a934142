# Makes the user guide, an HTML page, from the project's README with cmark.
#   cmake -DCMARK=<cmark> -DSOURCE=<README.md> -DOUTPUT=<index.html> -P make_guide.cmake
execute_process(COMMAND ${CMARK} --to html ${SOURCE}
  OUTPUT_VARIABLE body RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmark failed on ${SOURCE}")
endif()
get_filename_component(source_dir ${SOURCE} DIRECTORY)
get_filename_component(output_dir ${OUTPUT} DIRECTORY)
if(EXISTS ${source_dir}/docs)
  file(COPY ${source_dir}/docs DESTINATION ${output_dir})
endif()
file(WRITE ${OUTPUT} "<!DOCTYPE html>
<html lang=\"en\">
<head>
<meta charset=\"utf-8\">
<title>Brightwick</title>
<style>
body { font-family: sans-serif; max-width: 46em; margin: 2em auto; padding: 0 1em; line-height: 1.4; }
pre { background: #f0f0f0; padding: 0.5em; }
img { max-width: 100%; }
</style>
</head>
<body>
${body}</body>
</html>
")
