#!/usr/bin/env python3
"""bench/run on programs that fail: each failure is reported with its
program and reason, and the run exits 1; a run whose programs all succeed
exits 0, also when a goal is missed.

Each case runs a copy of bench/run in a tree of its own: a README whose
tables name the programs' figures and goals, and the programs as small
shell scripts, already built (--prebuilt)."""

import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

HARNESS = Path(__file__).resolve().parents[2] / "bench" / "run"

README = """\
# Benchmarks

## Figures

### bench_steady

| figure | what it times, on which data | goal |
| --- | --- | --- |
| `steady.first` | a figure | ≤ 10 ms |
| `steady.second` | another | — |

### bench_other

| figure | what it times, on which data | goal |
| --- | --- | --- |
| `other.only` | a figure of another program | ≤ 10 ms |
"""

BOTH_FIGURES = "echo 'steady.first 3 ms'\necho 'steady.second 4 ms'\n"


class HarnessTest(unittest.TestCase):
    def run_harness(self, steady_script, names=("steady",)):
        """bench/run on a bench_steady of that shell script (None: not
        built) and a bench_other that works; its exit status and output."""
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            (root / "bench" / "steady").mkdir(parents=True)
            (root / "bench" / "other").mkdir()
            shutil.copy(HARNESS, root / "bench" / "run")
            (root / "bench" / "README.md").write_text(README, encoding="utf-8")
            programs = root / "build" / "bench"
            programs.mkdir(parents=True)
            scripts = {"other": "echo 'other.only 1 ms'\n"}
            if steady_script is not None:
                scripts["steady"] = steady_script
            for name, script in scripts.items():
                program = programs / ("bench_" + name)
                program.write_text("#!/bin/sh\n" + script)
                program.chmod(0o755)
            done = subprocess.run([sys.executable, str(root / "bench" / "run"), "--prebuilt", str(root / "build"),
                                   *names], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=50)
            return done.returncode, done.stdout

    def test_a_failing_program_fails_the_run_and_is_named(self):
        cases = [
            ("exit status", BOTH_FIGURES + "exit 1\n", "bench_steady ended with exit status 1"),
            ("crash", BOTH_FIGURES + "kill -SEGV $$\n", "bench_steady crashed (SIGSEGV)"),
            ("figure left out", "echo 'steady.first 3 ms'\n", "bench_steady did not write steady.second"),
            ("not built", None, "bench_steady is not built in"),
        ]
        for case, script, reason in cases:
            with self.subTest(case):
                status, output = self.run_harness(script, ("steady", "other"))
                self.assertEqual(status, 1, output)
                failed = output.split("Benchmarks that failed:", 1)
                self.assertEqual(len(failed), 2, output)
                self.assertIn(reason, failed[1])
                # Only the failing program is named; the other one's and the
                # failing one's figures are still shown with their goals.
                self.assertNotIn("bench_other", failed[1])
                self.assertIn("other.only 1 ms   (goal ≤ 10 ms: met)", output)
                if script is not None:
                    self.assertIn("steady.first 3 ms   (goal ≤ 10 ms: met)", output)

    def test_a_run_whose_programs_succeed_exits_0_also_with_a_missed_goal(self):
        for case, first in (("goals met", "3"), ("goal missed", "30")):
            with self.subTest(case):
                script = f"echo 'steady.first {first} ms'\necho 'steady.second 4 ms'\n"
                status, output = self.run_harness(script)
                self.assertEqual(status, 0, output)
                self.assertNotIn("Benchmarks that failed", output)
                self.assertEqual("MISSED" in output, first == "30", output)

    def test_a_figure_not_measured_is_a_miss_not_a_failure(self):
        status, output = self.run_harness("echo 'steady.first not measured'\necho 'steady.second 4 ms'\n")
        self.assertEqual(status, 0, output)
        self.assertIn(textwrap.dedent("""\
            Figures that miss their goals:
              steady.first not measured"""), output)


if __name__ == "__main__":
    unittest.main()
