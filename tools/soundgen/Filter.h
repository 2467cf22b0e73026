#pragma once

namespace soundgen {
// A state-variable filter in trapezoidal form: stable under a cutoff that moves every sample, which
// the sweeps of whooshes and whistles need.
class Filter {
 public:
  struct Output {
    double low;
    double band;
    double high;
  };

  Filter(double cutoffHz, double q) { Tune(cutoffHz, q); }
  void Tune(double cutoffHz, double q);
  Output Process(double input);

 private:
  double k_ = 1.0;
  double a1_ = 0.0;
  double a2_ = 0.0;
  double a3_ = 0.0;
  double s1_ = 0.0;
  double s2_ = 0.0;
};
}  // namespace soundgen
