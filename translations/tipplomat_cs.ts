<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ není platné číslo s plovoucí čárkou</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Neplatná operace s plovoucí čárkou</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Dělení nulou v plovoucí čárce</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Přetečení v plovoucí čárce</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Ikona programu</translation>
    </message>
    <message>
        <source>Tipplomat 2000 is a freeware program to show you how fast you could get drunk.</source>
        <translation>Tipplomat 2000 je bezplatný program, který ti ukáže, jak rychle se můžeš opít.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please enter your weight:</source>
        <translation>Zadej svou váhu:</translation>
    </message>
    <message>
        <source>Please enter the consummation duration:</source>
        <translation>Zadej dobu pití:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>hod.</translation>
    </message>
    <message>
        <source>drunk</source>
        <translation>opilost</translation>
    </message>
    <message>
        <source>blackouts</source>
        <translation>okno</translation>
    </message>
    <message>
        <source>death</source>
        <translation>smrt</translation>
    </message>
    <message>
        <source>&amp;New Tipplomat</source>
        <translation>&amp;Nový Tipplomat</translation>
    </message>
    <message>
        <source>Please enter the alcool pourcentage of the bottle:</source>
        <translation>Zadej obsah alkoholu v lahvi:</translation>
    </message>
    <message>
        <source>Please enter how much did you drink from this bottle:</source>
        <translation>Zadej vypité množství z této lahve:</translation>
    </message>
    <message>
        <source>litre(s)</source>
        <translation>litr(ů)</translation>
    </message>
    <message>
        <source>C&amp;alculate now</source>
        <translation>&amp;Spočítat teď</translation>
    </message>
    <message>
        <source>N&amp;ext Bottle</source>
        <translation>&amp;Další lahev</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Informace</translation>
    </message>
    <message>
        <source>Blood alcohol</source>
        <translation>Alkohol v krvi</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Result</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>No entry</source>
        <translation>Zákaz vjezdu</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>You can drive as long as you want to, without any problems. But remember a drink more and you will also have to much alcool in your blood. You have already %1 for thousand.</source>
        <translation>Můžeš řídit, jak dlouho chceš, a bez problémů. Ale pamatuj: ještě jeden drink a i ty budeš mít v krvi moc alkoholu. Už máš %1 promile.</translation>
    </message>
    <message>
        <source>You already have too much alcool in the blood to drive a car. But you can still take your bike to drive in town and to drink more. You have already %1 for thousand.</source>
        <translation>Na řízení auta už máš v krvi moc alkoholu. Ale na kole můžeš pořád dojet do města a pít dál. Už máš %1 promile.</translation>
    </message>
    <message>
        <source>You are drunk now: leave the car and the bike where they are, and go home on foot or let a sober friend drive you. You have %1 for thousand.</source>
        <translation>Teď už jsi v lihu: nech auto i kolo stát a jdi domů pěšky, nebo ať tě odveze střízlivý kamarád. Máš %1 promile.</translation>
    </message>
    <message>
        <source>Hey, you can not know that you drunk so much, because you do not know anymore what happened then. You should have had a big blackout. You have %1 for thousand.</source>
        <translation>Hele, tohle nemůžeš vědět, protože si už nepamatuješ, co se dělo. To je na pořádné okno. Máš %1 promile.</translation>
    </message>
    <message>
        <source>Hey, do not play with this alcool meter. If you drunk so much you should be death now (please remark the should). You have %1 for thousand.</source>
        <translation>Hele, nehraj si s tímhle alkoholmetrem. Po takové dávce by s tebou už měl být konec (všimni si toho „měl by“). Máš %1 promile.</translation>
    </message>
    <message>
        <source>I think you are a current drinker and you have training in do this. You know it is not healthy do be so drunk, so make a break and wait some days to drink some other alcool. You have %1 for thousand.</source>
        <translation>Myslím, že piješ pravidelně a máš to natrénované. Víš, že takhle se opíjet není zdravé, tak si dej pár dní pauzu, než zase něco vypiješ. Máš %1 promile.</translation>
    </message>
</context>
<context>
    <name>tipplomat::GlyphButton</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Opakovat</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Vše</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
</context>
<context>
    <name>tipplomat::MainWindow</name>
    <message>
        <source>%1 per mille</source>
        <translation>%1 promile</translation>
    </message>
    <message>
        <source>%1. Bottle</source>
        <extracomment>The caption of the box around the current bottle&apos;s fields; %1 is the bottle&apos;s number.</extracomment>
        <translation>%1. lahev</translation>
    </message>
</context>
</TS>
