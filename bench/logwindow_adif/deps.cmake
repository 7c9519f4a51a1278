target_link_libraries(bench_${name} PRIVATE orvo_logwindow_core SQLite::SQLite3)
