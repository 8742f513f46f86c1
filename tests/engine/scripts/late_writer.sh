# Keeps writing for a while; used to destroy the runner under it.
echo "writer $$"
sleep 60 &
echo "grandchild $!"
for i in $(seq 1 600); do echo "line $i"; sleep 0.1; done
