#!/usr/bin/env bash
# Runs the workflow on generated genomes and patterns and checks that its merged output equals one
# genome-locate run over the same inputs (several pattern chunks, both strands, BED), that a second
# run does nothing, that a run after one new genome runs only that genome's jobs, and that a
# corrupt genome fails the workflow with genome-locate's message and leaves no merged output.
#
#   workflow/test_workflow.sh BIN_DIR    (BIN_DIR holds genome-locate and genome-locate-generate)
set -euo pipefail

if (($# != 1)); then
  echo "usage: $0 BIN_DIR" >&2
  exit 2
fi
bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/workflow-test.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

passed=0
failed=0
fail() {
  echo "FAILED: $*" >&2
  failed=$((failed + 1))
}
pass() {
  echo "ok: $*"
  passed=$((passed + 1))
}

# --- data: patterns of 70 bases (wrapped lines, CRLF line ends, a tab in one header, gzip), and
# genomes with mutated copies on both strands, runs of N and lowercase, plain and gzip.
gen="$bin/genome-locate-generate"
"$gen" patterns 1 7 70 | sed -e 's/^>p3 /&\tprimer set\t/' -e 's/$/\r/' | gzip -n > "$tmp/patterns.fa.gz"
"$gen" patterns 1 7 70 > "$tmp/plain-patterns.fa"
mkdir "$tmp/genomes"
"$gen" genome 2 3 40000 "$tmp/plain-patterns.fa" 3 0.04 1 | gzip -n > "$tmp/genomes/g1.fa.gz"
"$gen" genome 3 2 30000 "$tmp/plain-patterns.fa" 2 0.04 > "$tmp/genomes/g2.fa"
"$gen" genome 4 4 20000 "$tmp/plain-patterns.fa" 2 0.04 1 > "$tmp/genomes/g3.fa"
"$gen" genome 5 2 20000 "$tmp/plain-patterns.fa" 3 0.04 | gzip -n > "$tmp/g4.fa.gz"
"$gen" genome 6 2 200000 "$tmp/plain-patterns.fa" 3 0.04 | gzip -n > "$tmp/whole.fa.gz"
head -c 60000 "$tmp/whole.fa.gz" > "$tmp/bad.fa.gz"

# Writes a config for run folder $1 with genomes $2 (a YAML value) and the options that follow.
write_config() {
  local run=$1 genomes=$2
  shift 2
  mkdir -p "$tmp/$run"
  {
    echo "genomes: $genomes"
    echo "patterns: $tmp/patterns.fa.gz"
    echo "genome_locate: $bin/genome-locate"
    echo "results: results"
    printf '%s\n' "$@"
  } > "$tmp/$run/config.yaml"
}

# Runs the workflow in run folder $1, its output in $tmp/$1/log; returns Snakemake's status.
run_workflow() {
  (cd "$tmp/$1" && snakemake -s "$here/Snakefile" --configfile config.yaml -j2 > log 2>&1)
}

# Lists the files under run folder $1's results that are newer than its stamp, sorted.
changed_since_stamp() {
  (cd "$tmp/$1" && find results -type f -newer stamp | sort)
}

stamp() {
  sleep 1
  touch "$tmp/$1/stamp"
  sleep 1
}

# --- pattern chunks hold the headers and sequences genome-locate reads from the pattern file,
# for a table of awkward files. genome-locate lists them as it reads them: --best gives one row a
# pattern against a record longer than every pattern.
"$gen" genome 9 1 3000 > "$tmp/target.fa"
if ! python3 - "$here" "$bin/genome-locate" "$tmp" << 'EOF'; then
import subprocess, sys
sys.path.insert(0, sys.argv[1])
import locate_files

locate, tmp = sys.argv[2], sys.argv[3]
cases = {
    "last line one base, no new line": b">p1 a  b\nACGT\nA\n>p2\nC",
    "FASTQ, wrapped, '@' in qualities": b"@q1 x\tz\nACG\nTA\n+\n@@@\n@@\n@q2\nGG\n+q2\n!!\n",
    "CRLF, blank lines, leading space": b"\n  >p1 \tc d\r\nAC\r\n\r\nGT\r\n>p2 z\r\nT\r\n",
    "FASTA and FASTQ records mixed": b">p1\nACGT\n@p2 fq\nAA\n+\nII\n>p3 q\nTT\n",
}
failed = False
for name, data in cases.items():
    path, chunks = f"{tmp}/case.fa", [f"{tmp}/case1.fa", f"{tmp}/case2.fa"]
    with open(path, "wb") as handle:
        handle.write(data)
    out = subprocess.run([locate, "--best", "--max-best", "1", "-P", "-M", "--quiet", "-f", path,
                          f"{tmp}/target.fa"], capture_output=True, check=True).stdout
    rows = [row.split(b"\t") for row in out.split(b"\n")[1:] if row]
    expected = [(b"\t".join(row[1:-5]), row[-5]) for row in rows]
    locate_files.write_pattern_chunks(path, chunks)
    got = [p for chunk in chunks for p in locate_files.read_patterns(chunk)]
    if got != expected:
        print(f"pattern chunks of '{name}': {got} instead of {expected}", file=sys.stderr)
        failed = True
sys.exit(1 if failed else 0)
EOF
  fail "pattern chunks differ from the patterns genome-locate reads"
else
  pass "pattern chunks hold the patterns genome-locate reads"
fi

# --- merged output equals one run, for a table of settings: run folder, genomes as the config
# gives them, the same genomes in order, settings, and genome-locate's options for them.
g=$tmp/genomes
cases=(
  "tsv3|$g|$g/g1.fa.gz $g/g2.fa $g/g3.fa|pattern_chunks: 3;max_mismatches: 4;strands: both;threads: 1;format: tsv|-m 4"
  "bed2|[$g/g1.fa.gz, $g/g2.fa, $g/g3.fa]|$g/g1.fa.gz $g/g2.fa $g/g3.fa|pattern_chunks: 2;max_mismatches: 3;strands: both;threads: 2;format: bed|-m 3 --bed"
  "plus1|[$g/g3.fa, $g/g1.fa.gz]|$g/g3.fa $g/g1.fa.gz|pattern_chunks: 1;max_mismatches: 5;strands: plus;threads: 1;format: tsv|-m 5 -P"
)
for case in "${cases[@]}"; do
  IFS='|' read -r run genomes files settings options <<< "$case"
  IFS=';' read -r -a lines <<< "$settings"
  write_config "$run" "$genomes" "${lines[@]}"
  format=${settings##*format: }
  if ! run_workflow "$run"; then
    fail "$run: the workflow failed"
    tail -20 "$tmp/$run/log" >&2
    continue
  fi
  # shellcheck disable=SC2086 # the options and files are words
  "$bin/genome-locate" $options -j 1 --quiet -f "$tmp/patterns.fa.gz" $files > "$tmp/$run/expected"
  merged="$tmp/$run/results/hits.$format"
  rows=$(grep -c $'\t[-+]$\|\t[-+]\t' "$tmp/$run/expected" || true)
  minus=$(grep -c $'\t-$\|\t-\t' "$tmp/$run/expected" || true)
  if ! cmp -s "$tmp/$run/expected" "$merged"; then
    fail "$run: the merged output differs from one genome-locate run"
    { diff "$tmp/$run/expected" "$merged" || true; } | head -5 >&2
  elif ((rows < 10)) || { [[ $options != *-P* ]] && ((minus == 0)); }; then
    fail "$run: too few hits to show anything ($rows rows, $minus on the minus strand)"
  else
    pass "$run: merged output equals one genome-locate run ($rows rows, $minus minus-strand)"
  fi
done

# --- a second run does nothing.
stamp tsv3
if ! run_workflow tsv3; then
  fail "second run: the workflow failed"
elif [[ -n $(changed_since_stamp tsv3) ]]; then
  fail "second run: rewrote $(changed_since_stamp tsv3 | tr '\n' ' ')"
else
  pass "second run does nothing"
fi

# --- one new genome: only its three chunk jobs, its record list and the merge run.
cp "$tmp/g4.fa.gz" "$tmp/genomes/"
stamp tsv3
expected_changes="results/hits.tsv
results/parts/g4.fa.gz/chunk1.tsv
results/parts/g4.fa.gz/chunk2.tsv
results/parts/g4.fa.gz/chunk3.tsv
results/records/g4.fa.gz.ids"
if ! run_workflow tsv3; then
  fail "new genome: the workflow failed"
elif [[ $(changed_since_stamp tsv3) != "$expected_changes" ]]; then
  fail "new genome: wrote $(changed_since_stamp tsv3 | tr '\n' ' ')"
elif ! "$bin/genome-locate" -m 4 -j 1 --quiet -f "$tmp/patterns.fa.gz" "$tmp"/genomes/* \
  | cmp -s - "$tmp/tsv3/results/hits.tsv"; then
  fail "new genome: the merged output differs from one genome-locate run"
else
  pass "a new genome runs only its own jobs and the merge"
fi

# --- a corrupt genome fails the workflow with genome-locate's message; no merged output, no
# part of the corrupt genome is left.
cp "$tmp/bad.fa.gz" "$tmp/genomes/"
message="genome-locate: $tmp/genomes/bad.fa.gz: truncated or corrupt gzip stream"
if run_workflow tsv3; then
  fail "corrupt genome: the workflow succeeded"
elif ! grep -qF "$message" "$tmp/tsv3/log"; then
  fail "corrupt genome: the log lacks '$message'"
  tail -20 "$tmp/tsv3/log" >&2
elif [[ -e $tmp/tsv3/results/hits.tsv ]]; then
  fail "corrupt genome: a merged output is left"
elif compgen -G "$tmp/tsv3/results/*/bad.fa.gz*" > /dev/null; then
  fail "corrupt genome: left $(ls -d "$tmp"/tsv3/results/*/bad.fa.gz*)"
else
  pass "a corrupt genome fails the workflow with the tool's message, leaving no output"
fi

echo "workflow: $passed passed, $failed failed"
((failed == 0))
