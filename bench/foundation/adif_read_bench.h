#pragma once
// The figures of reading ADIF files of other log books (adif_read_bench.cpp).

namespace qy::bench {

void adifReadFigures();

}  // namespace qy::bench
