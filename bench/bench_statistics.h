// Order statistics of a benchmark's samples: shared machines give outliers, which medians and
// percentiles keep out of a figure.
#pragma once

#include <vector>

namespace bench {

// The median of `values`; 0 for none.
double median(std::vector<double> values);
// The value that a fraction `fraction` (0 to 1) of `values` stays at or under, the nearest
// rank; 0 for none.
double percentile(std::vector<double> values, double fraction);

}  // namespace bench
