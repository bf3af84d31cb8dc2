# Writes the man page of dorvo-cli from its --help: cmake -DCLI=... -DOUT=... -P ManPage.cmake
execute_process(COMMAND ${CLI} --help OUTPUT_VARIABLE help ERROR_VARIABLE help_err RESULT_VARIABLE rc)
set(text "${help}${help_err}")
if(text STREQUAL "")
    message(FATAL_ERROR "dorvo-cli --help printed nothing")
endif()
# roff: a backslash doubled, a leading dot or quote escaped.
string(REPLACE "\\" "\\\\" text "${text}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
file(WRITE ${OUT} ".TH DORVO-CLI 1 \"\" \"Dorvo\" \"User Commands\"
.SH NAME
dorvo-cli \\- the command line of Dorvo: data files, review scores, reports, tax and journal
.SH SYNOPSIS
.B dorvo-cli
[\\-\\-home DIR] COMMAND ARGS...
.SH DESCRIPTION
.nf
${text}.fi
.SH EXIT STATUS
0 on success, 2 for bad input (nothing written), 1 for any other failure.
")
