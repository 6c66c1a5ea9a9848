# Sourced by the scripts beside it.
#
#   torvin_served_day FILE   writes FILE as a log of served requests (served.csv) that holds a day
#                            of mails served, hour by hour up to the hour now in local time
#
# A run that starts the server beside it shows that day in the Statistics window's chart, as a
# server that has served all day would: few mails at night, most in the evening.

torvin_served_day() {
  local file=$1 now back stamp hour count i
  local -a per_hour=(3 2 1 1 0 1 1 2 4 6 7 9 10 9 8 9 11 13 15 17 16 14 10 6)
  local -a names=(bob amy cat "Zed Fox")
  now=$(date +%s)
  {
    printf 'time,kind,requesters,item,outcome,subject\r\n'
    for back in $(seq 23 -1 0); do
      stamp=$(date -d "@$((now - back * 3600))" +%Y-%m-%dT%H)
      hour=$((10#${stamp: -2}))
      count=${per_hour[hour]}
      for ((i = 0; i < count; i++)); do
        printf '%s:%02d:00,mail,%s,%d,sent,Mail Number %d\r\n' "$stamp" $((i * 3)) "${names[i % 4]}" $((i % 12 + 1)) \
          $((i % 12 + 1))
      done
    done
  } >"$file"
}
