#!/usr/bin/env bash
# Holds genome-locate against seqkit locate on generated genomes: random records with mutated
# copies of the patterns planted on both strands, runs of N and lowercase letters. For several
# mismatch bounds, with and without -P, -i and --bed, both tools must report the same hits.
#
#   compare_seqkit.sh GENOME_LOCATE GENERATOR SEQKIT WORKDIR
#
# The rows are compared as sets: seqkit writes the patterns of a record in no fixed order when
# -m is given. Under -i seqkit writes the pattern and the matched window in lowercase while
# genome-locate keeps their case, so those two columns are compared in capitals there; that
# difference is checked on its own at the end.
set -euo pipefail
locate=$1 generate=$2 seqkit=$3 work=$4
rm -rf "$work" && mkdir -p "$work" && cd "$work"

"$generate" patterns 17 6 14 > planted.fa
"$generate" genome 18 3 6000 planted.fa 4 0.15 1 > genome.fa
# Patterns cut from the genome as they are, reverse-complemented and with one base changed:
# exact hits on both strands, and hits with few mismatches, at every bound.
{
  cat planted.fa
  "$generate" patterns 19 3 14 genome.fa 0 | sed 's/^>p/>exact/'
  "$generate" patterns 21 3 14 genome.fa 0 | sed 's/^>p/>reverse/' |
    while IFS= read -r line; do
      if [[ $line == '>'* ]]; then echo "$line"; else rev <<< "$line" | tr ACGTacgt TGCAtgca; fi
    done
  "$generate" patterns 20 3 14 genome.fa 0.08 | sed 's/^>p/>changed/'
} > patterns.fa
gzip -c genome.fa > genome.fa.gz

failures=0
# Sorted rows without the header; under -i the pattern and matched columns in capitals.
normalise() {
  local ignore_case=$1
  if [[ $ignore_case == 1 ]]; then
    awk -F'\t' -v OFS='\t' 'NR > 1 { $3 = toupper($3); $7 = toupper($7); print }'
  else
    awk 'NR > 1 || !/^seqID\t/'
  fi | LC_ALL=C sort
}

compare() {
  local name=$1 ignore_case=$2
  shift 2
  "$locate" --quiet "$@" -f patterns.fa genome.fa.gz | normalise "$ignore_case" > "$name.locate"
  "$seqkit" locate --quiet -j 1 "$@" -f patterns.fa genome.fa | normalise "$ignore_case" \
    > "$name.seqkit"
  if ! diff -q "$name.locate" "$name.seqkit" > /dev/null; then
    echo "DIFFERENT: $* ($(wc -l < "$name.locate") rows against seqkit's $(wc -l < "$name.seqkit"))"
    diff "$name.locate" "$name.seqkit" | head -n 10
    failures=$((failures + 1))
  elif [[ ! -s $name.locate && $name != *m0* ]]; then
    echo "NO HITS: $* (the generated data should hold some)"
    failures=$((failures + 1))
  else
    echo "same $(wc -l < "$name.locate") hits: $*"
  fi
}

for k in 0 1 2 4; do
  compare "m$k" 0 -m "$k"
  compare "m$k-P" 0 -m "$k" -P
  compare "m$k-i" 1 -m "$k" -i
  compare "m$k-bed" 0 -m "$k" --bed
done

# The one difference by design: with -i, genome-locate keeps the case of the pattern and of the
# window (here "NNacg..." read from lowercase bases), where seqkit writes both in lowercase.
printf '>s\nTTacgtACGT\n' > case.fa
"$locate" --quiet -i -P -p ACGTAC case.fa > case.locate
"$seqkit" locate --quiet -i -P -p ACGTAC case.fa > case.seqkit
if ! grep -qP '\tACGTAC\t\+\t3\t8\tacgtAC$' case.locate ||
   ! grep -qP '\tacgtac\t\+\t3\t8\tacgtac$' case.seqkit; then
  echo "DIFFERENT: the case kept under -i"
  cat case.locate case.seqkit
  failures=$((failures + 1))
fi

exit $((failures > 0))
