target_link_libraries(bench_${name} PRIVATE orvo_logwindow orvo_mainwindow SQLite::SQLite3)
