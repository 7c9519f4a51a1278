target_link_libraries(bench_${name} PRIVATE orvo_logwindow SQLite::SQLite3)
