#!/usr/bin/env bash
# Measures genome-locate beside seqkit locate on the same jobs and checks that both report the
# same hits (sequence, strand, start, end):
#   (a) a 4.6 Mbp genome (E. coli K-12 from ragout-examples when installed, else generated) and a
#       1 kbp pattern cut from it with 10% of its bases changed, -m 100, both strands;
#   (b) a generated 250 Mbp genome and a 1 kbp pattern, -m 100, -j 2: wall time and peak memory
#       of genome-locate alone;
#   (c) the 4.6 Mbp genome and a 20 bp pattern, -m 0.
#
#   genome/genome-locate/benchmark.sh BIN_DIR [--skip-seqkit-mismatches] [--skip-large]
#
# BIN_DIR holds genome-locate and genome-locate-generate (build/default/bin). seqkit takes
# minutes on (a); --skip-seqkit-mismatches leaves it out there. --skip-large leaves out (b).
# Both tools run with two threads. The data goes to a temporary folder, removed at the end.
set -euo pipefail
bin=$(cd "$1" && pwd)
shift
skip_seqkit_mismatches=0 skip_large=0
for option in "$@"; do
  case $option in
    --skip-seqkit-mismatches) skip_seqkit_mismatches=1 ;;
    --skip-large) skip_large=1 ;;
    *) echo "unknown option $option" >&2; exit 2 ;;
  esac
done
locate=$bin/genome-locate generate=$bin/genome-locate-generate
have_seqkit=0
command -v seqkit > /dev/null && have_seqkit=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# run NAME COMMAND...: runs the command with its output in NAME.out; sets seconds and peak_mb.
run() {
  local name=$1
  shift
  /usr/bin/time -f '%e %M' -o "$name.time" "$@" > "$name.out"
  read -r seconds peak_kb < "$name.time"
  peak_mb=$((peak_kb / 1024))
}

# The hits of an output as sorted "sequence strand start end" lines.
hits() { awk -F'\t' 'NR > 1 { print $1, $4, $5, $6 }' "$1" | LC_ALL=C sort; }

# compare LABEL ARGS...: runs both tools with ARGS on genome.fa.gz and prints one line.
compare() {
  local label=$1
  shift
  run locate "$locate" --quiet -j 2 "$@" genome.fa.gz
  local ours=$seconds ours_mb=$peak_mb
  if ((!have_seqkit)); then
    printf '%-34s genome-locate %7.2f s %5d MB   (seqkit not installed)\n' "$label" "$ours" "$ours_mb"
    return
  fi
  run seqkit seqkit locate --quiet -j 2 "$@" genome.fa.gz
  local same=DIFFERENT
  [[ $(hits locate.out) == "$(hits seqkit.out)" ]] && same="same $(hits locate.out | wc -l) hits"
  printf '%-34s genome-locate %7.2f s %5d MB | seqkit %8.2f s %5d MB | %7.1fx | %s\n' \
    "$label" "$ours" "$ours_mb" "$seconds" "$peak_mb" \
    "$(awk -v a="$seconds" -v b="$ours" 'BEGIN { print (b > 0 ? a / b : 0) }')" "$same"
}

ecoli=/usr/share/doc/ragout/examples/E.Coli/references/MG1655-K12.fasta.gz
if [[ -r $ecoli ]]; then
  cp "$ecoli" genome.fa.gz
  source="E. coli K-12 MG1655 ($ecoli)"
else
  "$generate" genome 1 1 4600000 | gzip -1 > genome.fa.gz
  source="generated 4.6 Mbp genome"
fi
"$generate" patterns 2 1 1000 genome.fa.gz 0.1 > pattern-1k.fa
"$generate" patterns 3 1 20 genome.fa.gz 0 > pattern-20.fa
echo "genome: $source; machine: $(nproc) cores"

if ((skip_seqkit_mismatches)); then
  run locate "$locate" --quiet -j 2 -m 100 -f pattern-1k.fa genome.fa.gz
  printf '%-34s genome-locate %7.2f s %5d MB   (seqkit skipped) %d hits\n' \
    "(a) 4.6 Mbp x 1 kbp, -m 100" "$seconds" "$peak_mb" "$(hits locate.out | wc -l)"
else
  compare "(a) 4.6 Mbp x 1 kbp, -m 100" -m 100 -f pattern-1k.fa
fi
compare "(c) 4.6 Mbp x 20 bp, -m 0" -m 0 -f pattern-20.fa

if ((!skip_large)); then
  "$generate" patterns 4 1 1000 > large-pattern.fa
  "$generate" genome 5 1 250000000 large-pattern.fa 1 0.1 > large.fa
  /usr/bin/time -v -o large.time "$locate" --quiet -j 2 -m 100 -f large-pattern.fa large.fa \
    > large.out
  printf '%-34s genome-locate %7.2f s wall, %d MB peak, %d hits\n' \
    "(b) 250 Mbp x 1 kbp, -m 100, -j 2" \
    "$(awk -F': ' '/Elapsed/ { n = split($2, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i]; print s }' large.time)" \
    "$(($(awk -F': ' '/Maximum resident/ { print $2 }' large.time) / 1024))" \
    "$(hits large.out | wc -l)"
fi
